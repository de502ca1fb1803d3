#pragma once

#include <QString>

// The drawing surface of a printed page. Units are the printer's device pixels
// (300 per inch); a text size is a font size in those same units. DrawString
// draws from a baseline point. Text and lines use the surface's default font and
// black.
class PageSurface {
public:
    virtual ~PageSurface() = default;

    virtual double Width() const = 0;
    virtual double Height() const = 0;

    virtual double TextSize() const = 0;
    virtual void SetTextSize(double size) = 0;
    virtual bool Bold() const = 0;
    virtual void SetBold(bool bold) = 0;
    virtual double PenWidth() const = 0;
    virtual void SetPenWidth(double width) = 0;

    // Width of a text and height of a line at the current text settings.
    virtual double StringWidth(const QString& text) = 0;
    virtual double TextHeight() = 0;
    // How far the ink of a text rises above its baseline at the current text
    // settings: the top of its tallest glyph as drawn, 0 for a text with no ink
    // above the baseline. Capitals stand well below the font's ascent, which leaves
    // room for accents.
    virtual double InkAscent(const QString& text) = 0;

    // A rectangle outline.
    virtual void DrawRect(double x, double y, double width, double height) = 0;
    // A text whose baseline starts at (x, y). The program always passes wrap width 0
    // (no wrapping) and condense false.
    virtual void DrawString(const QString& text, double x, double y, double wrapWidth = 0,
                            bool condense = false) = 0;

    // Moves on to a fresh sheet. Throws RuntimeException when that fails.
    virtual void NextPage() = 0;

    // What the print run must do itself for the options chosen in the printer
    // dialog that the printer leaves to the program: draw every page Copies() times,
    // the copies collated (1 2 3 1 2 3) or not (1 1 2 2 3 3), and put the last page
    // first. A printer that makes copies and orders its sheets itself answers 1.
    virtual int Copies() const { return 1; }
    virtual bool CollateCopies() const { return true; }
    virtual bool LastPageFirst() const { return false; }

    // Ends the print job once every page is drawn. Throws RuntimeException when the
    // job could not be completed. A surface that is released without it still ends
    // its job, keeping the pages drawn so far.
    virtual void Finish() {}
};
