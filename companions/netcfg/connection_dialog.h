// The dialog that edits one connection.
#pragma once

#include "companions/netcfg/bound_form.h"
#include "companions/netcfg/connection_kinds.h"
#include "companions/netcfg/connection_list.h"
#include "companions/netcfg/setup_context.h"

#include <QTabWidget>

namespace korva {

// What a connection that the user adds starts out as.
Connection NewConnection();

class ConnectionDialog : public SetupDialogBase {
public:
    ConnectionDialog(const Connection& connection, QStringList otherNames, const SetupContext& context,
                     QWidget* owner);

    const Connection& Result() const { return connection_; }

    void accept() override;

private:
    // A text whose meaning depends on the kind of connection.
    struct KindField {
        FieldUse ConnectionKind::*use;
        QLineEdit* edit;
    };

    struct Problem {
        QWidget* control;
        QString text;
    };

    NetCfgHelp HelpTopic() const override;
    void AddConnectionPage();
    void AddModemPage();
    void AddNetworkPage();
    void ChangeKind();
    void UpdateControls();
    const ConnectionKind& Kind() const;
    std::optional<Problem> FindProblem() const;
    std::optional<Problem> FindScriptProblem() const;

    Connection connection_;
    QStringList otherNames_;
    QTabWidget* pages_;
    BoundForm* connectionPage_;
    BoundForm* modemPage_;
    BoundForm* networkPage_;
    QLineEdit* name_;
    QList<KindField> kindFields_;
    QComboBox* port_;
    QComboBox* speed_;
    QComboBox* dialMode_;
    QComboBox* modem_;
    QComboBox* dialMethod_;
    QComboBox* network_;
    QList<QLineEdit*> logonFields_;
};

} // namespace korva
