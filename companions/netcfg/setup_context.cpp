#include "companions/netcfg/setup_context.h"

#include <QPushButton>

namespace korva {

SetupDialogBase::SetupDialogBase(const QString& name, const QString& title, const SetupContext& context,
                                 QWidget* owner)
    : Dialog(name, title, owner), context_(context)
{
}

QDialogButtonBox* SetupDialogBase::MakeSetupButtons()
{
    QDialogButtonBox* buttons = MakeButtons();
    if (context_.showHelp) {
        auto* help = Named<QPushButton>("help", "&Help");
        buttons->addButton(help, QDialogButtonBox::HelpRole);
        connect(help, &QPushButton::clicked, this, [this] { context_.showHelp(HelpTopic()); });
        addAction(QString(), QKeySequence::HelpContents, help, &QPushButton::click);
    }
    return buttons;
}

} // namespace korva
