#include "platform/print_dialog.h"

#include "platform/dialogs.h"
#include "platform/events.h"

#include <QPrintDialog>

namespace bandscope {
namespace {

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
    if (!lastFile.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(lastFile);
    } else if (!lastQueue.isEmpty()) {
        printer.setPrinterName(lastQueue);
    }

    QPrintDialog dialog(&printer, dialogParent());
    dialog.setObjectName("dlgPrint");
    dialog.setWindowTitle("Print image");
    // On a machine without a printer, printing to a PDF file is how one prints.
    dialog.setOptions(QPrintDialog::PrintToFile | QPrintDialog::PrintShowPageSize);
    hidePageRanges(dialog);
    if (runDialog(dialog) != QDialog::Accepted)
        return false;

    lastQueue = printer.printerName();
    lastFile = printer.outputFileName();
    return true;
}

} // namespace bandscope
