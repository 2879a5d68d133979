/*
 * Has the gs command draw a PDF as one picture per page, and then measures those pictures pixel by
 * pixel.
 */
#include "support/printed_pages.h"

#include "platform/conversions.h"
#include "support/temp_folder.h"

namespace bandscope {

std::vector<QImage> printedPages(const Path& pdf, int dotsPerInch)
{
    const TempFolder folder;
    outputOf("gs -q -dSAFER -sDEVICE=ppmraw -r" + std::to_string(dotsPerInch) + " -o " +
             shellWord(folder / "%04d.ppm") + " " + shellWord(pdf));
    std::vector<QImage> pages;
    // The file names are sorted and their numbers padded to four digits, so the pages come in
    // order up to page 9999.
    for (const std::string& name : folder.fileNames())
        pages.emplace_back(toQt(pathText(folder / name)));
    return pages;
}

QRect inkedPart(const QImage& page)
{
    // It starts as a null rectangle, which adds nothing to a union, so a blank page gives an empty
    // result.
    QRect inked;
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (page.pixel(x, y) != qRgb(255, 255, 255))
                inked |= QRect(x, y, 1, 1);
        }
    }
    return inked;
}

int countPixels(const QImage& page, const QRect& part, Colour colour)
{
    const QRgb wanted = toQColor(colour).rgb();
    int count = 0;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        for (int x = part.left(); x <= part.right(); ++x)
            count += page.pixel(x, y) == wanted;
    }
    return count;
}

} // namespace bandscope
