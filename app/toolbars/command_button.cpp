/*
 * Gives a toolbar button its face, either a label or a picture that is drawn when it is needed.
 * SetCommand looks up the face for the button's style, then sets the label or wraps the face in a
 * FaceIcon for Qt to paint. The style is fixed at construction and also decides the icon size, the
 * font and the size hint, while the command can be changed later.
 */
#include "app/toolbars/command_button.h"

#include "app/commands/command_table.h"
#include "platform/desktop/icons.h"
#include "platform/text.h"

#include <QIconEngine>
#include <QPainter>

namespace korva {
namespace {

constexpr QSize kPictureSize(24, 24);
constexpr QSize kSmallPictureSize(20, 20);
constexpr QSize kPadding(10, 8);
constexpr int kLabelPixels = 11;
constexpr int kLabelLines = 2;
constexpr QRgb kInk = 0x1D3F6E;
constexpr double kNumberHeight = 0.48;
constexpr double kDisabledOpacity = 0.42;

// Reads the drawing only when it is first painted, so that hidden rows cost nothing at start-up.
class FaceIcon : public QIconEngine {
public:
    explicit FaceIcon(ButtonFace face) : face_(std::move(face)) {}

    QIconEngine* clone() const override { return new FaceIcon(*this); }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        // The size is in device pixels: a 24 by 24 rectangle at a ratio of 2 asks for 48 by 48,
        // which keeps the picture sharp.
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatio(), mode, state));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        // One size is kept, so a request for another draws again. The faded picture is made from
        // this one at each call.
        if (normal_.size() != size)
            normal_ = Draw(size);
        return mode == QIcon::Disabled ? Faded() : normal_;
    }

private:
    QPixmap Draw(const QSize& size) const
    {
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        LoadIcon("buttons/" + face_.icon).paint(&painter, picture.rect());
        if (face_.number != 0) {
            QFont font;
            font.setBold(true);
            font.setStyleStrategy(QFont::NoSubpixelAntialias);
            // The digits grow with the picture: a height of 24 gives 11.52, rounded to 12, and a
            // height of 20 gives 10.
            font.setPixelSize(qRound(size.height() * kNumberHeight));
            painter.setFont(font);
            painter.setPen(QColor(kInk));
            painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(face_.number));
        }
        return picture;
    }

    QPixmap Faded() const
    {
        // ARGB32 keeps colour and alpha apart, so that either can change alone, and has the 32-bit
        // pixels that the cast below relies on. An alpha of 255 becomes 107.
        QImage image = normal_.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.scanLine(y)), image.width())) {
                const int gray = qGray(pixel);
                pixel = qRgba(gray, gray, gray, qRound(qAlpha(pixel) * kDisabledOpacity));
            }
        }
        return QPixmap::fromImage(image);
    }

    ButtonFace face_;
    QPixmap normal_;
};

} // namespace

CommandButton::CommandButton(ButtonStyle style, Command command) : style_(style)
{
    setIconSize(PictureSize(style));
    if (style == ButtonStyle::Text) {
        QFont small = font();
        small.setPixelSize(kLabelPixels);
        setFont(small);
    }
    SetCommand(command);
}

void CommandButton::SetCommand(Command command)
{
    if (command == command_)
        return;
    command_ = command;
    setObjectName(Format("button%d", static_cast<int>(command)));
    setAccessibleName(CommandName(command));
    // Picture and Text buttons look under First, whichever row they stand in. value() throws for a
    // command that has no face.
    const ButtonFace face =
        FindButtonFace(style_ == ButtonStyle::Small ? ToolbarRow::Images : ToolbarRow::First, command)
            .value();
    if (style_ == ButtonStyle::Text)
        setText(face.label);
    else
        setIcon(QIcon(new FaceIcon(face)));
}

QSize CommandButton::PictureSize(ButtonStyle style)
{
    return style == ButtonStyle::Small ? kSmallPictureSize : kPictureSize;
}

QSize CommandButton::sizeHint() const
{
    // With the padding, a picture button is 34 by 32 pixels and a small one 30 by 28. A label gets
    // the height of two lines even if it has one, and at least the width of a picture.
    if (style_ != ButtonStyle::Text)
        return iconSize() + kPadding;
    const int width = std::max(fontMetrics().size(0, text()).width(), iconSize().width());
    return QSize(width, kLabelLines * fontMetrics().lineSpacing()) + kPadding;
}

} // namespace korva
