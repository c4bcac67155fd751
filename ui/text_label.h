#pragma once

#include <QAbstractButton>
#include <QLabel>
#include <QStyle>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <memory>

namespace brelin {

// A wrapping plain-text label that works out its sizes as QLabel does, from one shaping
// of its text. QLabel lays the whole text out afresh for every size it is asked for
// (five times for its size hints, once more for each width a layout tries), and each
// layout shapes every glyph again; here the shaped text is kept and only broken into
// lines again. The arithmetic is QLabel's own, to the pixel, for the labels the host
// makes; any other label is left to QLabel.
class TextLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override {
        if (!simple()) return QLabel::sizeHint();
        ensurePolished();
        hints();
        return sizeHint_;
    }
    QSize minimumSizeHint() const override {
        if (!simple()) return QLabel::minimumSizeHint();
        ensurePolished();
        hints();
        return minimumSizeHint_;
    }
    int heightForWidth(int width) const override {
        if (!simple()) return QLabel::heightForWidth(width);
        return sizeFor(width).height();
    }

private:
    // What QLabel does without a text control, a buddy's mnemonic or text it would alter.
    // An empty label is left to QLabel, whose answer then depends on whether it ever held
    // a text; it has nothing to shape anyway.
    bool simple() const {
        if (text().isEmpty() || textFormat() != Qt::PlainText || !wordWrap() || buddy() != nullptr ||
            (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) ||
            (alignment() & Qt::AlignBottom))
            return false;
        for (QChar c : text())
            if (c == u'\t' || c == u'\r' || c == QChar(0x9c)) return false;
        return true;
    }

    void refresh() const {
        const QString shown = text();
        if (layout_ && shown == text_ && font() == font_ && logicalDpiY() == dpi_) return;
        text_ = shown;
        font_ = font();
        dpi_ = logicalDpiY();  // a font compares equal at another resolution
        known_ = false;
        layout_ = std::make_unique<QTextLayout>(QString(shown).replace(u'\n', QChar::LineSeparator), font_);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        option.setAlignment(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        // One layout session stays open: a cleared layout breaks the kept glyphs into new
        // lines, where a new session would shape them all again.
        layout_->beginLayout();
        leading_ = QFontMetricsF(font_).leading();
    }

    // The size of the text broken into lines of the given width, as QFontMetrics::boundingRect
    // gives it for a word-wrapped, top-aligned text.
    QSize textSize(int lineWidth) const {
        layout_->clearLayout();
        qreal height = -leading_, width = 0;
        for (;;) {
            QTextLine line = layout_->createLine();
            if (!line.isValid()) break;
            line.setLineWidth(std::max<qreal>(0, lineWidth));
            height = qCeil(height + leading_);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = std::max(width, line.naturalTextWidth());
        }
        return QRectF(0, 0, width, height).toAlignedRect().size();
    }

    // QLabel's size for a width (-1: its preferred size).
    QSize sizeFor(int width) const {
        refresh();
        if (minimumWidth() > 0) width = std::max(width, minimumWidth());
        const QMargins margins = contentsMargins();
        const QSize around(margins.left() + margins.right(), margins.top() + margins.bottom());
        int hextra = 2 * margin(), vextra = hextra;
        const QFontMetrics metrics = fontMetrics();
        const Qt::Alignment align = QStyle::visualAlignment(
            text_.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight, alignment());
        int indentation = indent();
        if (indentation < 0 && frameWidth()) indentation = metrics.horizontalAdvance(u'x') - margin() * 2;
        if (indentation > 0) {
            if (align & (Qt::AlignLeft | Qt::AlignRight)) hextra += indentation;
            if (align & (Qt::AlignTop | Qt::AlignBottom)) vextra += indentation;
        }
        const bool tryWidth = width < 0;
        if (tryWidth) width = std::min(metrics.averageCharWidth() * 80, maximumSize().width());
        width -= hextra + around.width();
        QSize text = textSize(width);
        if (tryWidth && text.height() < 4 * metrics.lineSpacing() && text.width() > width / 2)
            text = textSize(width / 2);
        if (tryWidth && text.height() < 2 * metrics.lineSpacing() && text.width() > width / 4)
            text = textSize(width / 4);
        return (QSize(text.width() + hextra, text.height() + vextra) + around).expandedTo(minimumSize());
    }

    void hints() const {
        refresh();
        const Key key{contentsMargins(), margin(), indent(), alignment(), minimumSize(), maximumSize()};
        if (known_ && key == key_) return;
        key_ = key;
        known_ = true;
        sizeHint_ = sizeFor(-1);
        minimumSizeHint_ = QSize(sizeFor(0).width(), std::min(sizeFor(QWIDGETSIZE_MAX).height(), sizeHint_.height()));
    }

    struct Key {
        QMargins margins;
        int margin = 0, indent = 0;
        Qt::Alignment align;
        QSize minimum, maximum;
        friend bool operator==(const Key&, const Key&) = default;
    };
    mutable std::unique_ptr<QTextLayout> layout_;
    mutable QString text_;
    mutable QFont font_;
    mutable int dpi_ = 0;
    mutable qreal leading_ = 0;
    mutable bool known_ = false;
    mutable Key key_;
    mutable QSize sizeHint_, minimumSizeHint_;
};

// Caption beside a tick box or option: wraps, and a click on it acts on the box.
class BoxLabel : public TextLabel {
public:
    BoxLabel(const QString& text, QAbstractButton* box) : TextLabel(text), box_(box) {
        setWordWrap(true);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        TextLabel::mouseReleaseEvent(event);
        if (box_->isEnabled()) box_->click();
    }

private:
    QAbstractButton* box_;
};

}  // namespace brelin
