#pragma once

// Printer-dialog doubles for the print tests.

#include "platform/Printing.h"
#include "platform/QtPageSurface.h"
#include "platform/RuntimeException.h"
#include "platform/Services.h"
#include "RecordingSurface.h"

#include <QList>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>

// Answers the printer dialog without showing anything: records what it was asked
// and returns a recording surface, or nothing when told to cancel.
struct ScriptedPrinterDialogs : Platform::PrinterDialogs {
    struct Asked {
        int resolution;
        bool highResolution;
        int copyCount;
    };
    QList<Asked> asked;
    bool cancel = false;
    double pageWidth = 2400, pageHeight = 3150;
    // Builds the surface handed out; a plain recording surface when not set.
    std::function<std::shared_ptr<RecordingSurface>()> makeSurface;
    // Runs on the printer while the "dialog" is open.
    std::function<void(QPrinter&)> onShow;
    QList<std::shared_ptr<RecordingSurface>> surfaces;

    std::shared_ptr<PageSurface> ShowPrinterDialog(std::shared_ptr<QPrinter> printer) override
    {
        asked.append(Asked{printer->resolution(), printer->resolution() > 72, printer->copyCount()});
        if (onShow)
            onShow(*printer);
        if (cancel)
            return nullptr;
        auto surface = makeSurface ? makeSurface() : std::make_shared<RecordingSurface>(pageWidth, pageHeight);
        surfaces.append(surface);
        return surface;
    }
};

// Prints to a PDF file through the real printer and page surface, as the system's
// dialog does when "Print to File (PDF)" is chosen.
struct PdfPrinterDialogs : Platform::PrinterDialogs {
    QString path;
    QPageSize pageSize{QPageSize::Letter};
    QMarginsF margins{18, 18, 18, 18};  // points: a quarter of an inch
    int shown = 0;
    // The rest of what the user chose in the dialog: copies, collation, page order.
    std::function<void(QPrinter&)> choose;

    std::shared_ptr<PageSurface> ShowPrinterDialog(std::shared_ptr<QPrinter> printer) override
    {
        ++shown;
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageLayout(QPageLayout(pageSize, QPageLayout::Portrait, margins, QPageLayout::Point));
        if (choose)
            choose(*printer);
        return std::make_shared<QtPageSurface>(std::move(printer));
    }
};

// Puts a printer-dialog double in force for one scope.
struct PrinterDialogsScope {
    explicit PrinterDialogsScope(Platform::PrinterDialogs* dialogs) { Platform::SetPrinterDialogs(dialogs); }
    ~PrinterDialogsScope() { Platform::SetPrinterDialogs(nullptr); }
    PrinterDialogsScope(const PrinterDialogsScope&) = delete;
    PrinterDialogsScope& operator=(const PrinterDialogsScope&) = delete;
};
