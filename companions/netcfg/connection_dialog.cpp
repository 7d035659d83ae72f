#include "companions/netcfg/connection_dialog.h"

#include "companions/support/list_editing.h"
#include "include/text_field.h"

#include <QBoxLayout>

namespace korva {
namespace {

constexpr char kDirectModem[] = "Direct Connection";
constexpr char kDirectNetwork[] = "Direct";
constexpr std::int16_t kPortCount = 9;
constexpr int kWidthInCharacters = 60;

// By page.
constexpr NetCfgHelp kPageHelp[] = {NetCfgHelp::Connection, NetCfgHelp::Device, NetCfgHelp::Network};

// Shows every field, for a kind that we know nothing about.
constexpr ConnectionKind kOtherKind{.type = {},
                                    .name = "",
                                    .hasPort = true,
                                    .hasSpeed = true,
                                    .hasModem = true,
                                    .serverName = {"Se&rver name:"},
                                    .target = {"T&arget:"},
                                    .reserved1 = {"Option &1:"},
                                    .reserved2 = {"Option &2:"},
                                    .phoneNumber = kModemNumber};

QList<std::pair<QString, ConnectionType>> KindChoices()
{
    QList<std::pair<QString, ConnectionType>> choices;
    for (const ConnectionKind& kind : kConnectionKinds)
        choices.emplace_back(kind.name, kind.type);
    return choices;
}

QList<std::pair<QString, std::int16_t>> PortChoices()
{
    QList<std::pair<QString, std::int16_t>> choices;
    for (std::int16_t port = 1; port <= kPortCount; ++port)
        choices.emplace_back(QString("COM%1").arg(port), port);
    return choices;
}

QList<std::pair<QString, BaudRate>> SpeedChoices()
{
    QList<std::pair<QString, BaudRate>> choices;
    for (const int rate : kBaudRates)
        choices.emplace_back(QString::number(rate), static_cast<BaudRate>(choices.size()));
    return choices;
}

// Empty when the text will do.
QString FieldProblem(const FieldUse& use, const QString& text)
{
    const QString field = '"' + QString(use.label).remove('&').remove(':') + '"';
    if (text.trimmed().isEmpty())
        return use.required ? "Please fill in " + field + '.' : QString();
    if (use.largest != 0 && (text.toInt() < 1 || text.toInt() > use.largest))
        return QString("%1 must be a number from 1 to %2.").arg(field).arg(use.largest);
    if (text.toUtf8().size() > use.maxLength)
        return QString("%1 can have at most %2 characters.").arg(field).arg(use.maxLength);
    return {};
}

bool IsDialedByHand(DialMode mode)
{
    return mode == DialMode::Manual || mode == DialMode::ManualWithDetail;
}

} // namespace

Connection NewConnection()
{
    Connection connection;
    connection.type = ConnectionType::Tcp;
    connection.comm.CommPort = 1;
    connection.comm.Baud = BaudRate::B9600;
    connection.comm.Parity = Parity::None;
    connection.comm.DataBits = DataBits::Eight;
    connection.comm.StopBits = StopBits::One;
    SetField(connection.dial.ModemName, kDirectModem);
    SetField(connection.net.NetworkName, kDirectNetwork);
    return connection;
}

ConnectionDialog::ConnectionDialog(const Connection& connection, QStringList otherNames,
                                   const SetupContext& context, QWidget* owner)
    : SetupDialogBase("connectionDialog", "Connection", context, owner),
      connection_(connection),
      otherNames_(std::move(otherNames)),
      pages_(Named<QTabWidget>("pages"))
{
    AddConnectionPage();
    AddModemPage();
    AddNetworkPage();
    pages_->setMinimumWidth(fontMetrics().averageCharWidth() * kWidthInCharacters);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addWidget(MakeSetupButtons());
    // Measured while every row still shows, so that the dialog keeps its size whatever the kind.
    pages_->setMinimumHeight(pages_->sizeHint().height());
    UpdateControls();
    name_->setFocus();
}

void ConnectionDialog::accept()
{
    if (const auto problem = FindProblem()) {
        for (BoundForm* page : {connectionPage_, modemPage_, networkPage_}) {
            if (page->isAncestorOf(problem->control))
                pages_->setCurrentWidget(page);
        }
        problem->control->setFocus();
        Warn(*this, problem->text);
        return;
    }

    connection_.name = name_->text().trimmed();
    // A kind without a modem or a speed of its own still needs them, to select its scripts.
    if (!Kind().hasModem && modem_->currentIndex() < 0)
        modem_->setCurrentText(kDirectModem);
    const QList<BaudRate> speeds = Context().scripts.SpeedsOf(network_->currentText());
    if (!Kind().hasSpeed && !speeds.isEmpty() && !speeds.contains(connection_.comm.Baud))
        connection_.comm.Baud = speeds.first();
    for (const auto& [use, edit] : std::as_const(kindFields_))
        edit->setText(edit->text().trimmed());
    Dialog::accept();
}

NetCfgHelp ConnectionDialog::HelpTopic() const
{
    return kPageHelp[pages_->currentIndex()];
}

void ConnectionDialog::AddConnectionPage()
{
    BoundForm* page = connectionPage_ = new BoundForm("connectionPage");
    name_ = Named<QLineEdit>("name", connection_.name);
    page->AddRow("&Name:", name_);
    const QComboBox* kind = page->AddCodes("kind", "&Kind:", connection_.type, KindChoices());
    connect(kind, &QComboBox::currentIndexChanged, this, &ConnectionDialog::ChangeKind);

    port_ = page->AddCodes("commPort", "Po&rt:", connection_.comm.CommPort, PortChoices());
    // The label is the kind's; a blank holds its place.
    const auto add = [&](FieldUse ConnectionKind::*use, const char* name, BoundForm::TextField& field) {
        kindFields_ << KindField{use, page->AddText(name, " ", field)};
    };
    add(&ConnectionKind::serverName, "serverName", connection_.dial.ServerName);
    add(&ConnectionKind::target, "target", connection_.dial.Target);
    add(&ConnectionKind::reserved1, "reserved1", connection_.comm.Reserved1);
    add(&ConnectionKind::reserved2, "reserved2", connection_.comm.Reserved2);
    add(&ConnectionKind::phoneNumber, "phoneNumber", connection_.dial.PhoneNumber);
    speed_ = page->AddCodes("speed", "&Speed:", connection_.comm.Baud, SpeedChoices());
    pages_->addTab(page, "Connection");
}

void ConnectionDialog::AddModemPage()
{
    BoundForm* page = modemPage_ = new BoundForm("modemPage");
    CommDialInfo& dial = connection_.dial;
    dialMode_ = page->AddCodes("dialMode", "&Dialing:", dial.DialMode,
                               {{"Automatic", DialMode::Automatic},
                                {"Automatic, showing the details", DialMode::AutomaticWithDetail},
                                {"Manual", DialMode::Manual}});
    connect(dialMode_, &QComboBox::currentIndexChanged, this, &ConnectionDialog::UpdateControls);
    modem_ = page->AddNames("modem", "&Modem:", dial.ModemName, Context().scripts.Modems());
    dialMethod_ = page->AddCodes("dialMethod", "Phone &line:", dial.DialMethod,
                                 {{"Tone", DialMethod::Tone}, {"Pulse", DialMethod::Pulse}});
    page->AddCodes("carrier", "&Carrier signal:", dial.IgnoreCarrier,
                   {{"Stop when it is lost", CarrierDetect::Watch}, {"Ignore", CarrierDetect::Ignore}});
    pages_->addTab(page, "Modem");
}

void ConnectionDialog::AddNetworkPage()
{
    BoundForm* page = networkPage_ = new BoundForm("networkPage");
    CommNetInfo& net = connection_.net;
    const QComboBox* mode =
        page->AddCodes("logonMode", "&Logon:", net.LogonMode,
                       {{"Automatic", LogonMode::Automatic}, {"Manual", LogonMode::Manual}});
    connect(mode, &QComboBox::currentIndexChanged, this, &ConnectionDialog::UpdateControls);
    network_ = page->AddNames("network", "&Network:", net.NetworkName, Context().scripts.Networks());
    logonFields_ = {page->AddText("nodeAddress", "Node &address:", net.NetNodeAddr),
                    page->AddText("userId", "&User ID:", net.NetUserId),
                    page->AddText("password", "&Password:", net.NetPassword)};
    logonFields_.last()->setEchoMode(QLineEdit::Password);
    pages_->addTab(page, "Network");
}

// What was entered for one kind would be misread by another, where it may not even show.
void ConnectionDialog::ChangeKind()
{
    for (const auto& [use, edit] : std::as_const(kindFields_)) {
        if (connectionPage_->LabelOf(edit) != (Kind().*use).label)
            edit->clear();
    }
    if (!Kind().hasModem) {
        dialMode_->setCurrentIndex(dialMode_->findData(static_cast<int>(DialMode::Automatic)));
        modem_->setCurrentText(kDirectModem);
    }
    UpdateControls();
}

void ConnectionDialog::UpdateControls()
{
    const ConnectionKind& kind = Kind();
    connectionPage_->ShowRow(port_, kind.hasPort);
    connectionPage_->ShowRow(speed_, kind.hasSpeed);
    for (const auto& [use, edit] : std::as_const(kindFields_))
        connectionPage_->LabelRow(edit, (kind.*use).label);

    pages_->setTabVisible(pages_->indexOf(modemPage_), kind.hasModem);
    for (QWidget* control : {modem_, dialMethod_})
        modemPage_->EnableRow(control, !IsDialedByHand(connection_.dial.DialMode));

    const bool scripted = connection_.net.LogonMode != LogonMode::Manual;
    networkPage_->EnableRow(network_, scripted);
    for (QLineEdit* edit : std::as_const(logonFields_))
        networkPage_->EnableRow(edit, scripted);
}

const ConnectionKind& ConnectionDialog::Kind() const
{
    const ConnectionKind* kind = FindKind(connection_.type);
    return kind ? *kind : kOtherKind;
}

std::optional<ConnectionDialog::Problem> ConnectionDialog::FindProblem() const
{
    const QString name = name_->text().trimmed();
    if (name.isEmpty())
        return Problem{name_, "Please give the connection a name."};
    if (otherNames_.contains(name, Qt::CaseInsensitive))
        return Problem{name_, "Another connection already has this name."};
    if (Kind().hasPort && connection_.comm.CommPort < 1)
        return Problem{port_, "Please choose a port."};

    for (const auto& [use, edit] : kindFields_) {
        const FieldUse& meaning = Kind().*use;
        if (const QString text = FieldProblem(meaning, edit->text()); meaning.label && !text.isEmpty())
            return Problem{edit, text};
    }
    for (QLineEdit* edit : logonFields_) {
        if (edit->text().toUtf8().size() >= kCommFieldSize)
            return Problem{edit, "This text is too long. Accented letters count twice."};
    }
    return FindScriptProblem();
}

std::optional<ConnectionDialog::Problem> ConnectionDialog::FindScriptProblem() const
{
    if (Kind().hasModem && !IsDialedByHand(connection_.dial.DialMode) && modem_->currentIndex() < 0)
        return Problem{modem_, "Please choose a modem."};
    if (connection_.net.LogonMode == LogonMode::Manual)
        return std::nullopt;

    const QString network = network_->currentText();
    const QList<BaudRate> speeds = Context().scripts.SpeedsOf(network);
    if (speeds.isEmpty())
        return Problem{network_, "Please choose a network that has a logon script."};
    if (Kind().hasSpeed && !speeds.contains(connection_.comm.Baud)) {
        QStringList rates;
        for (const BaudRate speed : speeds)
            rates << QString::number(kBaudRates[static_cast<int>(speed)]);
        return Problem{speed_, network + " can be reached only at these speeds: " + rates.join(", ") + '.'};
    }
    return std::nullopt;
}

} // namespace korva
