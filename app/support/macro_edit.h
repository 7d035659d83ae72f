// An edit for the text of a macro, which is one line however it wraps.
#pragma once

#include <QPlainTextEdit>

namespace korva {

class MacroEdit : public QPlainTextEdit {
public:
    MacroEdit();

    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void TrimToLimit();
};

} // namespace korva
