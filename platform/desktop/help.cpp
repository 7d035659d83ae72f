#include "platform/desktop/help.h"

#include "platform/desktop/dialog.h"
#include "platform/installation.h"

#include <QApplication>
#include <QBoxLayout>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QScrollBar>
#include <QSplitter>
#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>

namespace korva {
namespace {

QList<HelpTopic> composedTopics;

constexpr int kIndexWidth = 250;
constexpr int kPageWidth = 630;
constexpr int kHeight = 600;

// The rows of a page's tables, each at least a line high. The rule under the heads holds no word.
qsizetype TableRows(const QString& markdown)
{
    return std::ranges::count_if(QStringView(markdown).split('\n'), [](QStringView line) {
        return line.startsWith('|') &&
               std::ranges::any_of(line, [](QChar c) { return c.isLetterOrNumber(); });
    });
}

HelpTopic ReadTopic(const QFileInfo& source)
{
    QFile file(source.filePath());
    HelpTopic topic{.fileName = source.fileName()};
    if (!file.open(QIODevice::ReadOnly))
        return topic;
    topic.markdown = QString::fromUtf8(file.readAll());
    if (topic.markdown.startsWith("<!--")) {
        for (const QString& word : topic.markdown.section('\n', 0, 0).split(' ')) {
            if (const int context = word.toInt())
                topic.contexts << context;
        }
        topic.markdown = topic.markdown.section('\n', 1);
    }
    topic.title = topic.markdown.section("# ", 1).section('\n', 0, 0);
    return topic;
}

class HelpWindow : public QDialog {
public:
    explicit HelpWindow(QWidget* parent) : QDialog(parent), topics_(LoadHelpTopics())
    {
        setObjectName("help");
        setWindowTitle("KORVA-VELMO Help");
        setAttribute(Qt::WA_DeleteOnClose);
        setAttribute(Qt::WA_QuitOnClose, false);

        search_->setPlaceholderText("Search for help on...");
        search_->setClearButtonEnabled(true);
        for (const HelpTopic& topic : topics_)
            list_->addItem(topic.title);
        page_->setOpenLinks(false);
        page_->document()->setDocumentMargin(16);

        auto* index = new QWidget;
        auto* column = new QVBoxLayout(index);
        column->setContentsMargins({});
        column->addWidget(search_);
        column->addWidget(list_);
        auto* splitter = new QSplitter;
        splitter->addWidget(index);
        splitter->addWidget(page_);
        splitter->setStretchFactor(1, 1);
        // Wide enough for the longest title.
        const int indexWidth = std::max(kIndexWidth, list_->sizeHintForColumn(0) + 2 * list_->frameWidth() +
                                                         list_->verticalScrollBar()->sizeHint().width());
        splitter->setSizes({indexWidth, kPageWidth});
        resize(indexWidth + kPageWidth, kHeight);
        (new QVBoxLayout(this))->addWidget(splitter);

        connect(search_, &QLineEdit::textChanged, this, &HelpWindow::Filter);
        connect(list_, &QListWidget::currentRowChanged, this, &HelpWindow::Display);
        connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            Open([&](const HelpTopic& topic) { return topic.fileName == link.path(); });
        });
    }

    // Opens the first topic that matches, else the first of all.
    void Open(const std::function<bool(const HelpTopic&)>& matches)
    {
        search_->clear();
        const auto topic = std::find_if(topics_.begin(), topics_.end(), matches);
        list_->setCurrentRow(topic == topics_.end() ? 0 : static_cast<int>(topic - topics_.begin()));
        list_->setFocus();
        show();
        raise();
        activateWindow();
    }

    void StartSearch() { search_->setFocus(); }

private:
    // Hides the topics without the words and opens the first with them, so that a key renders one page at
    // most.
    void Filter(const QString& words)
    {
        int first = -1;
        for (int row = 0; row < list_->count(); ++row) {
            const bool found = topics_[row].markdown.contains(words, Qt::CaseInsensitive);
            list_->setRowHidden(row, !found);
            if (found && first < 0)
                first = row;
        }
        if (first >= 0 && !words.isEmpty())
            list_->setCurrentRow(first);
    }

    void Display(int row)
    {
        if (row < 0)
            return;
        // Qt reads Markdown an edit at a time, and after each edit a document on screen lays out the whole of
        // a table again: the command reference took seconds. As one edit, the page is laid out once. A page
        // that cannot fit has its scroll bar from the start, or it would be laid out again for want of the
        // bar's width.
        const int leastHeight = TableRows(topics_[row].markdown) * page_->fontMetrics().lineSpacing();
        if (leastHeight > page_->viewport()->height())
            page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QTextCursor page(page_->document());
        page.beginEditBlock();
        page_->setMarkdown(topics_[row].markdown);
        // Qt sets headings as tight as running text.
        for (QTextBlock block = page_->document()->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            if (format.headingLevel() == 0)
                continue;
            format.setTopMargin(block.position() == 0 ? 0 : 18);
            format.setBottomMargin(8);
            QTextCursor(block).setBlockFormat(format);
        }
        page.endEditBlock();
        page_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }

    const QList<HelpTopic> topics_;
    QLineEdit* search_ = Named<QLineEdit>("search");
    QListWidget* list_ = Named<QListWidget>("topics");
    QTextBrowser* page_ = Named<QTextBrowser>("page");
};

QPointer<HelpWindow> openWindow;

// A modal dialog blocks every window but its own children, so help asked for from one becomes its child.
HelpWindow& TheWindow()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (openWindow && openWindow->parentWidget() != modal)
        CloseHelp();
    if (!openWindow)
        openWindow = new HelpWindow(modal);
    return *openWindow;
}

} // namespace

QList<HelpTopic> LoadHelpTopics()
{
    QList<HelpTopic> topics;
    for (const QFileInfo& file : QDir(InstalledData("help")).entryInfoList({"*.md"}, QDir::Files, QDir::Name))
        topics << ReadTopic(file);
    return topics + composedTopics;
}

void AddHelpTopic(HelpTopic topic)
{
    composedTopics << std::move(topic);
}

void ShowHelpTopic(HelpContext context)
{
    TheWindow().Open(
        [context](const HelpTopic& topic) { return topic.contexts.contains(static_cast<int>(context)); });
}

void ShowHelpContents()
{
    TheWindow().Open([](const HelpTopic&) { return true; });
}

void ShowHelpSearch()
{
    ShowHelpContents();
    TheWindow().StartSearch();
}

void CloseHelp()
{
    delete openWindow;
}

} // namespace korva
