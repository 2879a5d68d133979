#include "platform/printer.h"

#include "base/refusal.h"
#include "graphics/display_list.h"
#include "platform/application.h"
#include "platform/conversions.h"
#include "platform/print_dialog.h"
#include "platform/shape_painter.h"

#include <QDir>
#include <QFile>
#include <QPrintEngine>
#include <QTemporaryFile>

#ifdef BANDSCOPE_HAS_CUPS
#include <cups/cups.h>
#endif

namespace bandscope {
namespace {

/// Pen widths are given in device pixels, and assume this many to the inch.
constexpr int resolution = 300;

struct PrinterProblem : Refusal {
    PrinterProblem() : Refusal("Problem with Printer", Icon::exclamation) {}
};

void turnPaper(QPrinter& printer, Orientation orientation)
{
    if (orientation != Orientation::asChosen)
        printer.setPageOrientation(orientation == Orientation::portrait ? QPageLayout::Portrait
                                                                        : QPageLayout::Landscape);
}

/// The paper less the margins that the user chose and those that the device needs, in dots.
QRectF printableArea(QPageLayout layout)
{
    layout.setUnits(QPageLayout::Point);
    QMarginsF needed = layout.minimumMargins();
    if (layout.orientation() == QPageLayout::Landscape) {
        // Qt gives those of the upright paper, and does not tell which way the driver will turn the page.
        const double ends = std::max(needed.top(), needed.bottom());
        const double sides = std::max(needed.left(), needed.right());
        needed = {ends, sides, ends, sides};
    }
    const QRectF paper = layout.fullRectPoints();
    const QRectF points = (paper - layout.margins()) & (paper - needed);
    if (!points.isValid())
        throw PrinterProblem();
    constexpr double dotsPerPoint = resolution / pointsPerInch;
    return {points.topLeft() * dotsPerPoint, points.size() * dotsPerPoint};
}

/// Qt cannot take back a job that it has begun, so the pages are gathered first.
class Pages : public DisplayList {
public:
    explicit Pages(const QRectF& area) : DisplayList({area.width(), area.height()}, resolution), area_(area)
    {
    }

    /// Where the surface lies on the paper.
    const QRectF& area() const { return area_; }

    Size measure(std::string_view text, const Font& font) const override
    {
        return measureText(text, font, resolution);
    }

private:
    QRectF area_;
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

    /// Most renderers drop a stroke that has no length, so a square dot is filled. A round one is a short
    /// stroke, which takes a third of the time of a filled circle.
    void operator()(const shape::Dot& dot) const
    {
        const auto [x, y] = dot.centre;
        if (dot.width > widestSquareDot) {
            constexpr double halfLength = 0.25;
            return (*this)(shape::Line{{x - halfLength, y}, {x + halfLength, y}, dot.width, dot.colour});
        }
        painter.setPen(Qt::NoPen);
        painter.setBrush(toQColor(dot.colour));
        painter.drawRect(QRectF(x - dot.width / 2, y - dot.width / 2, dot.width, dot.width));
    }

    void operator()(const shape::Ellipse& ellipse) const { paintEllipse(painter, ellipse); }
    void operator()(const shape::Text& text) const { paintText(painter, text, resolution); }
};

void send(const Pages& pages, QPrinter& printer)
{
    // Qt's own idea of the margins is wrong for landscape.
    printer.setFullPage(true);
    printer.setResolution(resolution);
    QPainter painter;
    if (!painter.begin(&printer))
        throw PrinterProblem();
    // A driver may insist on a resolution of its own.
    const double scale = static_cast<double>(printer.resolution()) / resolution;
    painter.scale(scale, scale);
    painter.setClipRect(pages.area());
    painter.translate(pages.area().topLeft());

    const std::size_t count = pages.pages().size();
    const bool lastFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    for (std::size_t sent = 0; sent < count; ++sent) {
        if (sent > 0 && !printer.newPage())
            throw PrinterProblem();
        for (const DisplayList::Shape& shape : pages.pages()[lastFirst ? count - 1 - sent : sent])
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

#ifdef BANDSCOPE_HAS_CUPS

/// What the printer dialog chose for the job, as the server takes it.
class JobOptions {
public:
    explicit JobOptions(const QPrinter& queue)
    {
        add("media", queue.pageLayout().pageSize().key().toUtf8());
        if (queue.copyCount() > 1) {
            add("copies", QByteArray::number(queue.copyCount()));
            if (queue.collateCopies())
                add("Collate", "True");
        }
        add("sides", sidesOf(queue));
        // Such as the pages to print, or the choices of the printer's own properties. Qt keeps them under a
        // key that it does not publish.
        constexpr auto choicesKey = QPrintEngine::PrintEnginePropertyKey(0xfe00);
        const QStringList choices = queue.printEngine()->property(choicesKey).toStringList();
        for (qsizetype i = 0; i + 1 < choices.size(); i += 2)
            add(choices[i].toUtf8(), choices[i + 1].toUtf8());
    }
    ~JobOptions() { cupsFreeOptions(count_, options_); }

    JobOptions(const JobOptions&) = delete;
    JobOptions& operator=(const JobOptions&) = delete;

    int count() const { return count_; }
    cups_option_t* options() const { return options_; }

private:
    static QByteArray sidesOf(const QPrinter& queue)
    {
        const bool portrait = queue.pageLayout().orientation() == QPageLayout::Portrait;
        switch (queue.duplex()) {
        case QPrinter::DuplexNone: return "one-sided";
        case QPrinter::DuplexAuto: return portrait ? "two-sided-long-edge" : "two-sided-short-edge";
        case QPrinter::DuplexLongSide: return "two-sided-long-edge";
        case QPrinter::DuplexShortSide: return "two-sided-short-edge";
        }
        return "one-sided";
    }

    void add(const QByteArray& name, const QByteArray& value)
    {
        count_ = cupsAddOption(name.constData(), value.constData(), count_, &options_);
    }

    int count_ = 0;
    cups_option_t* options_ = nullptr;
};

/// Qt would write the job to a temporary file without checking a single write, and send the server whatever
/// landed there. So the job is written here, checked, and only then handed over.
void sendToQueue(const Pages& pages, QPrinter& queue)
{
    QTemporaryFile spool(QDir::tempPath() + "/bandscope-XXXXXX.pdf");
    if (!spool.open())
        throw PrinterProblem();
    QPrinter job(QPrinter::HighResolution);
    job.setOutputFormat(QPrinter::PdfFormat);
    job.setOutputFileName(spool.fileName());
    job.setDocName(queue.docName());
    job.setPageLayout(queue.pageLayout());
    job.setPageOrder(queue.pageOrder());
    send(pages, job);
    if (!isWholePdf(spool.fileName()))
        throw PrinterProblem();

    // The server knows a queue by its name, and not by that of an instance of it ("queue/instance").
    const QByteArray name = queue.printerName().section('/', 0, 0).toUtf8();
    const JobOptions options(queue);
    if (cupsPrintFile(name.constData(), QFile::encodeName(spool.fileName()).constData(),
                      queue.docName().toUtf8().constData(), options.count(), options.options()) == 0)
        throw PrinterProblem();
}

#else

void sendToQueue(const Pages& pages, QPrinter& queue)
{
    send(pages, queue);
}

#endif

void sendToFile(const Pages& pages, QPrinter& printer)
{
    ReplacementFile file(toPath(printer.outputFileName()));
    const QString workFile = toQt(pathText(file.workFile()));
    printer.setOutputFileName(workFile);
    send(pages, printer);
    if (!isWholePdf(workFile))
        throw PrinterProblem();
    file.commit();
}

} // namespace

void printPages(Orientation orientation, const std::function<void(Surface&)>& draw)
{
    // One that has been used remembers its pen, its paper and any failed write.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(programName);
    // First so that the dialog shows the margins as they will lie, and again in case it was changed there.
    turnPaper(printer, orientation);
    if (!choosePrinter(printer))
        return;
    turnPaper(printer, orientation);

    try {
        Pages pages(printableArea(printer.pageLayout()));
        draw(pages);
        if (printer.outputFileName().isEmpty())
            sendToQueue(pages, printer);
        else
            sendToFile(pages, printer);
    } catch (const TooLarge&) {
        throw;
    } catch (const std::exception&) {
        throw PrinterProblem();
    }
}

} // namespace bandscope
