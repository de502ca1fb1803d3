#include "platform/Printing.h"

#include "printing/QtPageSurface.h"

#include <QPrintDialog>
#include <QPrinter>

namespace Platform {
namespace {

class QtPrinterDialogs final : public PrinterDialogs {
public:
    std::shared_ptr<PageSurface> ShowPrinterDialog(QPrinter& printer) override
    {
        const int resolution = printer.resolution();
        QPrintDialog dialog(&printer, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        // Switching printers in the dialog may bring the new printer's own
        // resolution; the pages are laid out for the one asked for.
        if (printer.resolution() != resolution)
            printer.setResolution(resolution);
        return std::make_shared<QtPageSurface>(printer);
    }
};

PrinterDialogs* g_replacement = nullptr;

} // namespace

PrinterDialogs& Printers()
{
    if (g_replacement)
        return *g_replacement;
    static QtPrinterDialogs real;
    return real;
}

PrinterDialogs* SetPrinterDialogs(PrinterDialogs* dialogs)
{
    PrinterDialogs* before = g_replacement;
    g_replacement = dialogs;
    return before;
}

} // namespace Platform
