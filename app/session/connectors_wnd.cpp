#include "app/session/connectors_wnd.h"

#include "app/session/child_frame.h"
#include "app/session/command_texts.h"
#include "platform/desktop/dialog.h"

#include <QBoxLayout>
#include <QMdiArea>
#include <QPushButton>

namespace korva {
namespace {

struct Connector {
    const char* name;
    Text label;
    const char* text;
};

constexpr Connector kConnectors[] = {
    {"and", Text::ConnectorAnd, " AND "},       {"or", Text::ConnectorOr, " OR "},
    {"within", Text::ConnectorWithin, " W/"},   {"precedes", Text::ConnectorPrecedes, " PRE/"},
    {"expander", Text::ConnectorExpander, "!"}, {"universal", Text::ConnectorUniversal, "*"},
};

constexpr int kMinimumWidth = 240; // for the title among the window manager's buttons
constexpr int kPadding = 4;

} // namespace

CConnectorsWnd::CConnectorsWnd(QMdiArea& area, const QString& title)
    : QWidget(&area, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowDoesNotAcceptFocus),
      area_(area)
{
    setObjectName("connectors");
    setWindowTitle(title);
    setAttribute(Qt::WA_ShowWithoutActivating);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
    layout->setSpacing(kPadding / 2);
    const auto addButton = [&](const char* name, Text label, std::function<void()> action) {
        auto* button = Named<QPushButton>(name, LoadText(label));
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, action] {
            UnlessBusy(action);
            area_.activateWindow();
        });
    };
    for (const Connector& connector : kConnectors)
        addButton(connector.name, connector.label, [this, &connector] { InsertConnector(connector.text); });
    addButton("viewSegments", Text::ViewSegments, [this] { OnViewSegments(); });
    setFixedSize(sizeHint().expandedTo({kMinimumWidth, 0}));

    for (QWidget* outer = &area; outer; outer = outer->parentWidget())
        outer->installEventFilter(this);
}

void CConnectorsWnd::setVisible(bool visible)
{
    if (visible && !isVisible()) {
        // It was minimized with the main window, and to be shown in that state would minimize both again.
        setWindowState(Qt::WindowNoState);
        Place();
    }
    QWidget::setVisible(visible);
}

bool CConnectorsWnd::eventFilter(QObject*, QEvent* event)
{
    if (isVisible() && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Place();
    return false;
}

void CConnectorsWnd::Place()
{
    move(area_.mapToGlobal(QPoint(area_.width() - width() - kPadding, 0)));
}

CChildFrame* CConnectorsWnd::ActiveSession() const
{
    return qobject_cast<CChildFrame*>(area_.currentSubWindow());
}

void CConnectorsWnd::InsertConnector(const QString& text)
{
    if (CChildFrame* session = ActiveSession())
        session->TypeText(text, false);
}

void CConnectorsWnd::OnViewSegments()
{
    if (CChildFrame* session = ActiveSession())
        session->SendString(HostCommand(Command::Segments));
}

} // namespace korva
