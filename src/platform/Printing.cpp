#include "platform/Printing.h"

#include "platform/ServiceSlot.h"
#include "platform/QtPageSurface.h"

#include <QPrintDialog>
#include <QPrinter>

namespace Platform {
namespace {

class QtPrinterDialogs final : public PrinterDialogs {
public:
    std::shared_ptr<PageSurface> ShowPrinterDialog(std::shared_ptr<QPrinter> printer) override
    {
        const int resolution = printer->resolution();
        QPrintDialog dialog(printer.get(), nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        // Switching printers in the dialog may bring the new printer's own
        // resolution; the pages are laid out for the one asked for.
        if (printer->resolution() != resolution)
            printer->setResolution(resolution);
        return std::make_shared<QtPageSurface>(std::move(printer));
    }
};

ServiceSlot<PrinterDialogs, QtPrinterDialogs>& printerSlot()
{
    static ServiceSlot<PrinterDialogs, QtPrinterDialogs> slot;
    return slot;
}

} // namespace

PrinterDialogs& Printers() { return printerSlot().get(); }
PrinterDialogs* SetPrinterDialogs(PrinterDialogs* dialogs) { return printerSlot().set(dialogs); }

} // namespace Platform
