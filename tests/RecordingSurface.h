#pragma once

// A page surface that records every drawing call, with simple exact metrics, so
// tests can check page geometry to the unit.

#include "platform/PageSurface.h"
#include "platform/RuntimeException.h"

#include <QList>
#include <QString>

class RecordingSurface : public PageSurface {
public:
    struct Op {
        enum Kind { Rect, String, NewPage } kind;
        double x = 0, y = 0, w = 0, h = 0;  // rect, or string position
        QString text;
        double textSize = 0;
        bool bold = false;
        double penWidth = 0;
        int page = 0;
    };

    explicit RecordingSurface(double width = 2400, double height = 3150) : m_width(width), m_height(height) {}

    // Metrics: a character is 0.5 x the text size wide; a line is 1.25 x the text size;
    // the ink of any text rises 0.75 x the text size above its baseline.
    static double CharWidthFactor() { return 0.5; }
    static double LineHeightFactor() { return 1.25; }
    static double InkAscentFactor() { return 0.75; }

    double Width() const override { return m_width; }
    double Height() const override { return m_height; }
    double TextSize() const override { return m_textSize; }
    void SetTextSize(double size) override { m_textSize = size; }
    bool Bold() const override { return m_bold; }
    void SetBold(bool bold) override { m_bold = bold; }
    double PenWidth() const override { return m_penWidth; }
    void SetPenWidth(double width) override { m_penWidth = width; }
    double StringWidth(const QString& text) override { return text.size() * m_textSize * CharWidthFactor(); }
    double TextHeight() override { return m_textSize * LineHeightFactor(); }
    double InkAscent(const QString& text) override
    {
        return text.isEmpty() ? 0 : qMax(0.0, m_textSize * InkAscentFactor());
    }

    void DrawRect(double x, double y, double width, double height) override
    {
        ops.append(Op{Op::Rect, x, y, width, height, QString(), m_textSize, m_bold, m_penWidth, m_page});
    }
    void DrawString(const QString& text, double x, double y, double wrapWidth, bool condense) override
    {
        lastWrapWidth = wrapWidth;
        lastCondense = condense;
        ops.append(Op{Op::String, x, y, 0, 0, text, m_textSize, m_bold, m_penWidth, m_page});
    }
    void NextPage() override
    {
        ++m_page;
        if (failOnPage > 0 && m_page + 1 == failOnPage)
            throw RuntimeException(QStringLiteral("page could not be started"));
        ops.append(Op{Op::NewPage, 0, 0, 0, 0, QString(), m_textSize, m_bold, m_penWidth, m_page});
    }

    // What the printer dialog asked of the run: copies and page order.
    int Copies() const override { return copies; }
    bool CollateCopies() const override { return collate; }
    bool LastPageFirst() const override { return lastPageFirst; }

    QList<Op> strings() const
    {
        QList<Op> out;
        for (const Op& op : ops)
            if (op.kind == Op::String)
                out.append(op);
        return out;
    }
    QList<Op> rects() const
    {
        QList<Op> out;
        for (const Op& op : ops)
            if (op.kind == Op::Rect)
                out.append(op);
        return out;
    }

    QList<Op> ops;
    double lastWrapWidth = 0;
    bool lastCondense = false;
    int failOnPage = 0;  // NextPage into this page number (1-based) throws
    int copies = 1;
    bool collate = true;
    bool lastPageFirst = false;

private:
    double m_width, m_height;
    double m_textSize = 12;
    bool m_bold = false;
    double m_penWidth = 1;
    int m_page = 0;
};
