#pragma once

#include "platform/DesktopWindow.h"

#include <QVector>
#include <QtGlobal>

class DesktopRadioGroup;
class DesktopTextField;
class PageSurface;
class QLabel;
class QPushButton;

// The print window: a card count, a style and "Print".
class BingoCards : public DesktopWindow {
    Q_OBJECT
public:
    static constexpr const char* kFullClassName = "BingoCards.BingoCards";
    QString FullClassName() const override { return QString::fromLatin1(kFullClassName); }
    static BingoCards* Instance();

    // Controls, by name.
    QLabel* lblNumberOfCards() const;
    DesktopTextField* txtNumberOfBarcodes() const;
    QPushButton* btnPrint() const;
    QPushButton* btnCancel() const;
    QLabel* lblWorking() const;
    DesktopRadioGroup* radStyle() const;

    // Handlers. The key filter answers true to consume the key.
    bool txtNumberOfBarcodes_KeyDown(DesktopTextField* field, const QString& key);
    void btnPrint_Pressed(QPushButton* button);
    void btnCancel_Pressed(QPushButton* button);

    // Print runs: count pages, each drawn by the style's page routine.
    virtual void PrintBingoCards(qint64 count);
    virtual void PrintBritishBingoTickets(qint64 count);
    virtual void PrintAmericanBingoCards(qint64 count);

    // Page routines and generators. They read nothing of any window, so they are
    // static and can be driven on their own.

    // British Style (Modified) card: 9 x 10 cells holding 1 to 90 once.
    static QVector<qint64> GenerateBingoNumbers();
    static void DrawBingoCard(PageSurface& g, qint64 cardNumber);

    // American card: 5 x 5 with a free centre (0).
    static QVector<qint64> GenerateAmericanBingoNumbers();
    static void DrawAmericanBingoCard(PageSurface& g, qint64 cardNumber);

    // British tickets: a strip of six tickets of 3 x 9 cells (162 cells, 0 blank).
    static QVector<qint64> GenerateSixTicketsWithAll90Numbers();
    static void PlaceNumbersInSingleTicket(QVector<qint64>& strip, qint64 base, const QVector<qint64>& numbers);
    static void PlaceColumnNumbers(QVector<qint64>& strip, qint64 base, qint64 column, const QVector<qint64>& numbers);
    static void EnsureFiveNumbersPerRow(QVector<qint64>& strip, qint64 base);
    static qint64 GetColumnForNumber(qint64 n);
    static qint64 Min(qint64 a, qint64 b);
    static void DrawSixBritishBingoTickets(PageSurface& g, qint64 pageNumber);
    static void DrawSingleTicket(PageSurface& g, const QVector<qint64>& numbers, qint64 ticketNumber, qint64 x,
                                 qint64 y, qint64 width, qint64 height, qint64 cellWidth, qint64 cellHeight);

protected:
    void Layout() override;
    void CreateControls() override;
    void _CreateControls0();
};
