#include "platform/printer.h"

#include "base/scope.h"
#include "graphics/display_list.h"
#include "platform/conversions.h"
#include "platform/dialogs.h"
#include "platform/shape_painter.h"

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>

namespace bandscope {
namespace {

/// Pen widths are given in device pixels, and assume this many to the inch.
constexpr int resolution = 300;

struct PrinterProblem : Refusal {
    PrinterProblem() : Refusal("Problem with Printer", Icon::exclamation) {}
};

std::optional<QPrinter> chosen;

QPrinter& chosenPrinter()
{
    if (!chosen) {
        chosen.emplace(QPrinter::HighResolution);
        chosen->setDocName(programName);
        // A printer must not outlive the application object.
        qAddPostRoutine([] { chosen.reset(); });
    }
    return *chosen;
}

/// Qt cannot take back a job that it has begun, so the pages are gathered first.
class Pages : public DisplayList {
public:
    explicit Pages(QSizeF inches)
        : DisplayList({inches.width() * resolution, inches.height() * resolution}, resolution)
    {
    }

    Size measure(std::string_view text, const Font& font) const override
    {
        return measureText(text, font, resolution);
    }
};

QPen penOf(Colour colour, double width)
{
    return {toQColor(colour), width, Qt::SolidLine, width <= widestSquareDot ? Qt::SquareCap : Qt::RoundCap};
}

struct PaperPainter {
    QPainter& painter;

    void operator()(const shape::Line& line) const
    {
        painter.setPen(penOf(line.colour, line.width));
        painter.drawLine(toQPoint(line.from), toQPoint(line.to));
    }

    void operator()(const shape::Frame& frame) const
    {
        painter.setPen(
            QPen(toQColor(frame.colour), frame.width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(toQRect(frame.box));
    }

    /// The dot by which it covers its far edges makes neighbouring bands overlap.
    void operator()(const shape::FilledBox& box) const
    {
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(box.colour));
        painter.drawRect(toQRect(box.box).adjusted(0, 0, 1, 1));
    }

    /// With the pen of the curve that it lies on, since a change of pen costs more than the dot itself.
    void operator()(const shape::Dot& dot) const
    {
        painter.setPen(penOf(dot.colour, dot.width));
        painter.drawPoint(toQPoint(dot.centre));
    }

    void operator()(const shape::Ellipse& ellipse) const { paintEllipse(painter, ellipse); }
    void operator()(const shape::Text& text) const { paintText(painter, text, resolution); }
};

void send(const Pages& pages, QPrinter& printer)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterProblem();
    // A driver may insist on a resolution of its own.
    const double scale = static_cast<double>(printer.resolution()) / resolution;
    painter.scale(scale, scale);
    for (const DisplayList::Page& page : pages.pages()) {
        if (&page != &pages.pages().front() && !printer.newPage())
            throw PrinterProblem();
        for (const DisplayList::Shape& shape : page)
            std::visit(PaperPainter{painter}, shape);
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        throw PrinterProblem();
}

/// Qt does not notice a full disk, but then the file lacks its last line.
bool isWholePdf(const QString& name)
{
    constexpr qint64 tail = 16;
    QFile file(name);
    return file.open(QIODevice::ReadOnly) && file.size() > tail && file.seek(file.size() - tail) &&
           file.readAll().contains("%%EOF");
}

void sendToFile(const Pages& pages, QPrinter& printer)
{
    const QString target = printer.outputFileName();
    ReplacementFile file(toPath(target));
    const QString workFile = toQt(pathText(file.workFile()));
    const AtScopeEnd restoreName([&] { printer.setOutputFileName(target); });
    printer.setOutputFileName(workFile);
    send(pages, printer);
    if (!isWholePdf(workFile))
        throw PrinterProblem();
    file.commit();
}

} // namespace

bool choosePrinter()
{
    chosenPrinter().setCopyCount(1);
    QPrintDialog dialog(&chosenPrinter(), dialogParent());
    dialog.setObjectName("dlgPrint");
    dialog.setWindowTitle("Print image");
    // On a machine without a printer, printing to a PDF file is how one prints.
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}

void printPages(Orientation orientation, const std::function<void(Surface&)>& draw)
{
    bool isSending = false;
    try {
        QPrinter& printer = chosenPrinter();
        printer.setResolution(resolution);
        printer.setFullPage(true);
        const AtScopeEnd backToTheUsersChoice([&printer, earlier = printer.pageLayout().orientation()] {
            printer.setPageOrientation(earlier);
        });
        if (orientation != Orientation::asChosen)
            printer.setPageOrientation(orientation == Orientation::portrait ? QPageLayout::Portrait
                                                                            : QPageLayout::Landscape);
        Pages pages(printer.pageLayout().fullRect(QPageLayout::Millimeter).size() / millimetresPerInch);
        draw(pages);
        isSending = true;
        if (printer.outputFileName().isEmpty())
            send(pages, printer);
        else
            sendToFile(pages, printer);
    } catch (const TooLarge&) {
        throw;
    } catch (const std::exception&) {
        // Once a write has failed, Qt's printer never writes again.
        if (isSending)
            chosen.reset();
        throw PrinterProblem();
    }
}

} // namespace bandscope
