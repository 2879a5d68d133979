#include "platform/print_dialog.h"

#include "platform/dialogs.h"
#include "platform/events.h"

#include <QComboBox>
#include <QPrintDialog>

namespace bandscope {
namespace {

/// Led straight from one queue to another, a printer keeps the first one's margins and its lack of colour. By
/// way of PDF it starts from the new one's own.
void startAfreshOn(QPrinter& printer, const QString& queue)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPrinterName(queue);
}

void followChoiceOfQueue(QPrintDialog& dialog)
{
    if (auto* const queues = dialog.findChild<QComboBox*>("printers")) {
        QObject::connect(queues, &QComboBox::currentIndexChanged, &dialog,
                         [printer = dialog.printer()] { startAfreshOn(*printer, printer->printerName()); });
    }
}

/// Where CUPS could pick the pages, Qt offers ranges whatever the options say, and does so as it opens.
void hidePageRanges(QPrintDialog& dialog)
{
    watchEvents(&dialog, &dialog, [](QObject& shown, QEvent& event) {
        if (event.type() != QEvent::Show)
            return false;
        if (auto* const ranges = shown.findChild<QWidget*>("gbPrintRange"))
            ranges->hide();
        return false;
    });
}

} // namespace

bool choosePrinter(QPrinter& printer)
{
    static QString lastQueue;
    static QString lastFile;
    if (!lastQueue.isEmpty() || !lastFile.isEmpty())
        startAfreshOn(printer, lastQueue);
    if (!lastFile.isEmpty())
        printer.setOutputFileName(lastFile);

    QPrintDialog dialog(&printer, dialogParent());
    dialog.setObjectName("dlgPrint");
    dialog.setWindowTitle("Print image");
    // On a machine without a printer, printing to a PDF file is how one prints.
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    followChoiceOfQueue(dialog);
    hidePageRanges(dialog);
    if (runDialog(dialog) != QDialog::Accepted)
        return false;

    lastQueue = printer.printerName();
    lastFile = printer.outputFileName();
    return true;
}

} // namespace bandscope
