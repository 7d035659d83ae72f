/*
 * Shows the progress of a connection by looking up each reported step in a table of changes to the
 * pictures, lines and status text. Start disables the owner and shows the dialog, BeginPhase
 * chooses the row of devices and opens the way for updates, and End gives the owner back its
 * focus. Heartbeats make the current line blink. Stop and the window's close button only ask for
 * the attempt to end; the dialog stays up until End is called.
 */
#include "script/view/progress_dialog.h"

#include "platform/desktop/placement.h"
#include "script/view/engine_calls.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QFormLayout>

namespace korva {
namespace {

constexpr int kHeartbeatMilliseconds = 250;

// Full applies once a dial phase has begun, Short when there was none, and Either in both cases.
enum class Row { Full, Short, Either };

// It cannot be 0, which is a real place, and which as a line count darkens the lines.
constexpr int kKeep = -1;

// What an update changes. The picture's badge follows from the value.
struct Change {
    Progress code;
    ProgressValue value;
    Row row;
    int place;
    Device device;
    const char* status;
    int blinkLine = kKeep;
    int litLines = kKeep;
};

constexpr auto kStarted = ProgressValue::Started;
constexpr auto kFailed = ProgressValue::Failed;
constexpr auto kDone = ProgressValue::Done;

constexpr Change kChanges[] = {
    {Progress::Port, kStarted, Row::Full, 0, Device::Port, "Initializing Com Port", 1, 0},
    {Progress::Port, kFailed, Row::Full, 0, Device::Port, "Com Port Initialization Failed"},
    {Progress::Port, kDone, Row::Full, 0, Device::Port, "Com Port Initialization Complete", 1, 1},
    {Progress::Port, kStarted, Row::Short, 1, Device::Port, "Initializing Com Port", 2, 0},
    {Progress::Port, kFailed, Row::Short, 1, Device::Port, "Com Port Initialization Failed"},
    {Progress::Port, kDone, Row::Short, 1, Device::Port, "Dialing...", 2, 1},

    {Progress::ModemInit, kStarted, Row::Full, 0, Device::Port, nullptr, 1, 0},
    {Progress::ModemInit, kFailed, Row::Full, 0, Device::Port, "Modem Initialization Failed"},
    {Progress::ModemInit, kDone, Row::Full, 0, Device::Port, "Modem Initialization Complete", 3, 1},
    {Progress::ModemInit, kStarted, Row::Short, 1, Device::Port, nullptr, 2, 0},
    {Progress::ModemInit, kFailed, Row::Short, 1, Device::Port, "Manual Dial Failed"},
    {Progress::ModemInit, kDone, Row::Short, 1, Device::Port, "Dialing...", 2, 1},

    {Progress::Modem, kStarted, Row::Either, 1, Device::Modem, "Initializing Modem", 1, 0},
    {Progress::Modem, kFailed, Row::Either, 1, Device::Modem, "Modem Initialization Failed"},
    {Progress::Modem, kDone, Row::Either, 1, Device::Modem, "Modem Initialization Complete", 1, 1},

    {Progress::Dialing, kStarted, Row::Either, 2, Device::Telephone, "Dialing...", 2, 1},
    {Progress::Dialing, kFailed, Row::Either, 2, Device::Telephone, "Dial Failed"},
    {Progress::Dialing, kDone, Row::Either, 2, Device::Telephone, "Dial Complete", 3, 2},

    {Progress::Network, kStarted, Row::Full, 3, Device::Network, "Connecting to KORVA-VELMO", 3, 2},
    {Progress::Network, kFailed, Row::Full, 3, Device::Network, "KORVA-VELMO Connection Failed"},
    {Progress::Network, kDone, Row::Full, 3, Device::Network, "Welcome to KORVA-VELMO", kKeep, 3},
    {Progress::Network, kStarted, Row::Short, 2, Device::Network, nullptr, 2, 2},
    {Progress::Network, kFailed, Row::Short, 2, Device::Network, "Manual Logon to KORVA-VELMO Failed"},
    {Progress::Network, kDone, Row::Short, 2, Device::Network, "Welcome to KORVA-VELMO", kKeep, 3},

    {Progress::Dialed, kStarted, Row::Either, kKeep, {}, "Connected to WAN", 3, 2},
    {Progress::Dialed, kFailed, Row::Either, kKeep, {}, nullptr, kKeep, 3},
};

const Change* FindChange(Progress code, ProgressValue value, Row row)
{
    for (const Change& change : kChanges) {
        // The first match wins, so an Either entry must not share its code and value with a Full
        // or Short one that comes after it.
        if (change.code == code && change.value == value && (change.row == row || change.row == Row::Either))
            return &change;
    }
    return nullptr;
}

// SYSTEM is the system's fixed font, which also stands in, at the usual size, for a face or size that cannot
// be had.
QFont ConnectionDataFont(const Profile& comprefs)
{
    constexpr char kSystemFace[] = "SYSTEM";
    constexpr int kUsualSize = 10;
    constexpr int kLargestSize = 12;
    const QString face = comprefs.String("DEFAULT", "FONT", kSystemFace);
    const int size = comprefs.Int("DEFAULT", "POINT SIZE", kUsualSize);
    const bool isSystem = face.compare(kSystemFace, Qt::CaseInsensitive) == 0;
    // Face and size stand or fall together: a known face at size 14 gives the system's fixed font
    // at 10, while SYSTEM at 12 gives that font at 12.
    const bool usable = size >= 1 && size <= kLargestSize && (isSystem || QFontDatabase::hasFamily(face));
    QFont font = usable && !isSystem ? QFont(face) : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(usable ? size : kUsualSize);
    return font;
}

QFrame* MakeRule()
{
    // It has no parent yet; adding it to the dialog's layout gives it one, which then deletes it.
    auto* rule = new QFrame;
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    return rule;
}

} // namespace

ProgressDialog::ProgressDialog(bool brief, QWidget* owner, const Profile& comprefs)
    : Dialog("signOn", "Sign On", owner), owner_(owner)
{
    status_->setAlignment(Qt::AlignCenter);
    // Names come from outside, and a label would otherwise take text that looks like markup as
    // rich text.
    modemName_->setTextFormat(Qt::PlainText);
    networkName_->setTextFormat(Qt::PlainText);
    auto* names = new QFormLayout;
    names->addRow("Modem:", modemName_);
    names->addRow("Network:", networkName_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(devices_);
    layout->addWidget(status_);
    layout->addWidget(MakeRule());
    layout->addLayout(names);
    layout->addWidget(MakeRule());
    if (brief) {
        // With no text box to grow, the brief dialog stays at the size of its contents.
        layout->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        // In the brief form this stays null, which ShowReceived checks for.
        connectionData_ = Named<TextLog>("connectionData");
        connectionData_->setFont(ConnectionDataFont(comprefs));
        layout->addWidget(new QLabel("Connection Data"));
        layout->addWidget(connectionData_, 1);
    }
    layout->addWidget(stop_, 0, Qt::AlignCenter);
    connect(stop_, &QPushButton::clicked, this, &ProgressDialog::Stop);
}

void ProgressDialog::Start()
{
    if (owner_) {
        // The focus is noted before the owner is disabled, since disabling can take it away.
        ownerFocus_ = owner_->focusWidget();
        owner_->setEnabled(false);
        owner_->installEventFilter(this);
    }
    show();
}

void ProgressDialog::End()
{
    hide();
    if (!owner_)
        return;
    // The owner must be enabled again before its old widget can take the focus. Both are
    // QPointers, so either may have been destroyed meanwhile.
    owner_->removeEventFilter(this);
    owner_->setEnabled(true);
    owner_->activateWindow();
    if (ownerFocus_)
        ownerFocus_->setFocus();
}

void ProgressDialog::BeginPhase(UiPhase phase)
{
    if (phase == UiPhase::Dial) {
        dialed_ = true;
        // The cast works because Device lists the devices in the order of their places.
        for (int place = 0; place < DeviceRow::kPlaces; ++place)
            devices_->SetPicture(place, static_cast<Device>(place), kStarted);
        devices_->SetLitLines(0);
    } else if (phase == UiPhase::Logon) {
        const int place = dialed_ ? 3 : 2;
        devices_->SetPicture(place, Device::Network, kStarted);
        devices_->SetBlinkLine(place);
    } else {
        return;
    }
    // Both are set together, so Beat never reads a timer that was not started. An unknown phase
    // returns above and leaves updates blocked.
    ready_ = true;
    sinceHeartbeat_.start();
}

void ProgressDialog::Update(Progress code, ProgressValue value)
{
    // This comes before the check of ready_, so the button can be switched before any phase
    // begins. Any value but Enabled disables it.
    if (code == Progress::StopButton)
        stop_->setEnabled(value == ProgressValue::Enabled);
    if (!ready_)
        return;
    if (code == Progress::Heartbeat)
        Beat();

    // Heartbeat and StopButton have no entry in the table, so they end at the null check below.
    const Change* change = FindChange(code, value, dialed_ ? Row::Full : Row::Short);
    if (!change)
        return;
    if (change->place != kKeep)
        devices_->SetPicture(change->place, change->device, value);
    if (change->status)
        status_->setText(change->status);
    if (change->blinkLine != kKeep)
        devices_->SetBlinkLine(change->blinkLine);
    if (change->litLines != kKeep)
        devices_->SetLitLines(change->litLines);
}

void ProgressDialog::ShowName(UiText which, const QString& name)
{
    if (which == UiText::ModemName)
        modemName_->setText(name);
    else if (which == UiText::NetworkName)
        networkName_->setText(name);
}

void ProgressDialog::ShowReceived(const QByteArray& text)
{
    if (connectionData_)
        connectionData_->Append(text);
}

void ProgressDialog::Stop()
{
    // The close button arrives here even while the Stop button is disabled. Disabling it before
    // the call below keeps a second click or close from asking again.
    if (!stop_->isEnabled())
        return;
    stop_->setEnabled(false);
    status_->setText("Disconnecting...");
    StopAttempt();
}

void ProgressDialog::closeEvent(QCloseEvent* event)
{
    // Accepting the event would hide the dialog while the attempt is still going on and the owner
    // still disabled.
    event->ignore();
    Stop();
}

void ProgressDialog::Place()
{
    CenterWindowOver(*this, owner_);
}

bool ProgressDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The window manager can close even a disabled window.
    if (watched == owner_ && event->type() == QEvent::Close && event->spontaneous()) {
        // Only closes from the window system are refused; one that the program itself makes is not
        // spontaneous and passes.
        event->ignore();
        return true;
    }
    return Dialog::eventFilter(watched, event);
}

void ProgressDialog::Beat()
{
    // However fast the heartbeats come, the line changes at most about four times a second.
    if (!sinceHeartbeat_.hasExpired(kHeartbeatMilliseconds))
        return;
    sinceHeartbeat_.restart();
    devices_->Blink();
}

ProgressDialog* GRAPHICDLGPROC(bool brief, QWidget* owner, const Profile& comprefs)
{
    // The dialog stays hidden until the caller calls Start.
    return new ProgressDialog(brief, owner, comprefs);
}

} // namespace korva
