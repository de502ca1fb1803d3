#include "platform/Printing.h"

#include "platform/ServiceSlot.h"
#include "platform/QtPageSurface.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace Platform {
namespace {

// The system's printer dialog without a choice of pages: every page is drawn
// afresh from random numbers and the card count says how many, so there are no
// pages to pick. Asked not to offer a page range, the toolkit still shows one that
// it leaves to the printer system, which a PDF file never reaches; that group is
// hidden each time the dialog shows.
//
// Before it accepts an output file, the toolkit's dialog opens it to see that it
// can be written. On a pipe that nobody reads, that open waits for a reader and
// the program freezes; on a pipe that somebody reads, it closes the pipe again at
// once, which ends the reader; on a device it prints warnings about seeking; and
// a file in a sticky folder that belongs to a third user is refused by the system
// to that open, which would make the file. What the page surface writes where it
// is (a device, a pipe, a file of another user's, a file whose folder does not let
// the user make files) is therefore accepted without that check: a file as the
// toolkit would, once it is found writable and the user agrees to overwrite it; a
// device or a pipe at once, and the print run reports whatever goes wrong with it.
// So is a link that the system follows to a file yet to be made: the check makes
// that file through the link and then, as the name was not there before, deletes
// the name it was given, which is the link; the job would then land in a new file
// in the link's place, and an empty one would stay where the link led. The page
// surface refuses such a file before it draws a page if it cannot be made. A link
// that the system will not follow goes to the toolkit's check, which refuses it.
//
// The dialog puts a name without a folder in the user's home folder, while the
// check would look for it in the program's working folder: such a name is made
// the home folder's before anything is checked, so that the question, the check
// and the job concern one file.
class CardsPrintDialog final : public QPrintDialog {
public:
    CardsPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent)
    {
        auto* buttons = findChild<QDialogButtonBox*>();
        auto* fileName = findChild<QLineEdit*>(QStringLiteral("filename"));
        const bool canCheck = QPrintDialog::staticMetaObject.indexOfMethod("_q_checkFields()") >= 0;
        if (!buttons || !fileName || !canCheck) {
            // Another toolkit version: its own check stays in place. Said once a run.
            static bool warned = false;
            if (!warned)
                qWarning("Printer dialog: its output-file check could not be found, so a pipe nobody reads freezes it");
            warned = true;
            return;
        }
        disconnect(buttons, &QDialogButtonBox::accepted, this, nullptr);
        connect(buttons, &QDialogButtonBox::accepted, this, [this, fileName] {
            if (!fileName->isEnabled()) {
                QMetaObject::invokeMethod(this, "_q_checkFields");
                return;
            }
            if (QDir::isRelativePath(fileName->text()))
                fileName->setText(QDir::homePath() + QDir::separator() + fileName->text());
            const QString file = fileName->text();
            if (QtPageSurface::WrittenInPlace(file))
                acceptInPlace(file);
            else if (QtPageSurface::LinkToNewFile(file))
                accept();
            else
                QMetaObject::invokeMethod(this, "_q_checkFields");
        });
    }

    // The toolkit's own questions, in its own words, for a file written in place.
    void acceptInPlace(const QString& file)
    {
        const QFileInfo info(file);
        if (info.isFile()) {
            if (!info.isWritable()) {
                QMessageBox::warning(this, windowTitle(),
                                     QPrintDialog::tr("File %1 is not writable.\nPlease choose a different file name.")
                                         .arg(file));
                return;
            }
            const auto answer = QMessageBox::question(
                this, windowTitle(), QPrintDialog::tr("%1 already exists.\nDo you want to overwrite it?").arg(file),
                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
            if (answer != QMessageBox::Yes)
                return;
        }
        accept();
    }

    void setVisible(bool visible) override
    {
        QPrintDialog::setVisible(visible);
        if (visible) {
            if (QWidget* range = findChild<QWidget*>(QStringLiteral("gbPrintRange"))) {
                range->hide();
            } else {
                // A toolkit that names the group otherwise shows it: said once a run.
                static bool warned = false;
                if (!warned)
                    qWarning("Printer dialog: no page-range group \"gbPrintRange\" to hide, so it offers a page range");
                warned = true;
            }
        }
    }
};

class QtPrinterDialogs final : public PrinterDialogs {
public:
    std::shared_ptr<PageSurface> ShowPrinterDialog(std::shared_ptr<QPrinter> printer) override
    {
        const int resolution = printer->resolution();
        CardsPrintDialog dialog(printer.get(), nullptr);
        // No page range, current page or selection; copies, collated or not, are
        // made by the printer or by the print run.
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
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
