// What the Save Images and Print Images dialogs share: the choice of images.
#pragma once

#include "platform/desktop/dialog.h"

#include <optional>

class QButtonGroup;
class QLineEdit;
class QListWidget;

namespace korva {

class CImageManager;

// Belongs to the main window, so that it stays open when the session window goes.
class ImageChoiceDlg : public Dialog {
public:
    // After OK. Not all of them need be in hand.
    const QList<int>& ChosenImages() const { return chosen_; }
    bool IsAllChosen() const { return Choice() == All; }

    void accept() override;

protected:
    // Gives the dialog a vertical layout, for more to be added to.
    ImageChoiceDlg(const QString& name, const QString& title, const CImageManager& manager, bool fromMenu);

    const CImageManager& Manager() const { return manager_; }
    // Whether images that are not in hand may be chosen too.
    bool IsFromMenu() const { return fromMenu_; }

private:
    enum Mode { Current, All, Selected, Range };

    Mode Choice() const;
    QAbstractButton* AddRadio(Mode mode, const QString& name, const QString& text);
    QLayout* MakeCurrentRow();
    QLayout* MakeList();
    QWidget* MakeRange();
    void Choose(Mode mode);
    void OfferHeldImagesOnly();
    std::optional<QList<int>> ReadChoice() const;

    const CImageManager& manager_;
    const int current_;
    bool fromMenu_ = true;
    QButtonGroup* modes_;
    QListWidget* list_;
    QLineEdit* from_;
    QLineEdit* to_;
    QList<int> chosen_;
};

} // namespace korva
