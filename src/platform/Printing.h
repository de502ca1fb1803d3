#pragma once

// The system's printer dialog, with one real implementation on Qt and a hook for a
// test double, like the services in Services.h.

#include <memory>

class PageSurface;
class QPrinter;

namespace Platform {

class PrinterDialogs {
public:
    virtual ~PrinterDialogs() = default;
    // Shows the system's printer dialog for these printer settings, modal and
    // without a parent window. Returns the page surface of the chosen printer, or
    // nothing when the user cancelled. The surface shares the printer, so the
    // printer lives as long as the job; releasing the surface finishes the job.
    virtual std::shared_ptr<PageSurface> ShowPrinterDialog(std::shared_ptr<QPrinter> printer) = 0;
};

// Access to the printer dialog in force. SetPrinterDialogs(nullptr) goes back to the
// real one; it returns the one that was in force before.
PrinterDialogs& Printers();
PrinterDialogs* SetPrinterDialogs(PrinterDialogs* dialogs);

} // namespace Platform
