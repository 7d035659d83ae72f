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
#include <QSignalBlocker>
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

constexpr char kNothingFound[] = "No topic in this guide has all of these words. Try fewer words, or others.";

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
        for (int index = 0; index < topics_.size(); ++index) {
            auto* item = new QListWidgetItem(topics_[index].title, list_);
            item->setData(Qt::UserRole, index);
        }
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
        connect(list_, &QListWidget::currentItemChanged, this, &HelpWindow::Display);
        connect(page_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
            Open([&](const HelpTopic& topic) { return topic.fileName == link.path(); });
        });
    }

    // Opens the first topic that matches, else the first of all.
    void Open(const std::function<bool(const HelpTopic&)>& matches)
    {
        {
            const QSignalBlocker quiet(search_);
            search_->clear();
        }
        Arrange({}); // each topic in its row
        const auto topic = std::find_if(topics_.begin(), topics_.end(), matches);
        list_->setCurrentRow(topic == topics_.end() ? 0 : static_cast<int>(topic - topics_.begin()));
        list_->setFocus();
        show();
        raise();
        activateWindow();
    }

    void StartSearch() { search_->setFocus(); }

private:
    // Opens the first topic that the search finds, so that a key renders one page at most, and says so on the
    // page when it finds none. Without words, the topic open stays open.
    void Filter(const QString& text)
    {
        const QStringList words = text.simplified().split(' ', Qt::SkipEmptyParts);
        if (QListWidgetItem* const first = Arrange(words))
            list_->setCurrentItem(first);
        else if (!words.isEmpty())
            SayNothingWasFound();
        else if (!list_->currentItem())
            list_->setCurrentRow(0);
    }

    void SayNothingWasFound()
    {
        list_->setCurrentItem(nullptr);
        page_->setPlainText(kNothingFound);
    }

    // Lists the topics that hold every word, those whose titles hold them first, and hides the rest. Returns
    // the first topic listed, or null when no word was given or none was found. The current topic stays
    // current, so that nothing is opened on the way.
    QListWidgetItem* Arrange(const QStringList& words)
    {
        const auto holds = [&](const QString& text) {
            return std::ranges::all_of(
                words, [&](const QString& word) { return text.contains(word, Qt::CaseInsensitive); });
        };
        QList<int> titled, others, hidden;
        for (int index = 0; index < topics_.size(); ++index) {
            if (!words.isEmpty() && !holds(ShownTexts()[index]))
                hidden << index;
            else if (holds(topics_[index].title))
                titled << index;
            else
                others << index;
        }
        const QList<int> order = titled + others + hidden;
        const QSignalBlocker quiet(list_);
        QListWidgetItem* const current = list_->currentItem();
        for (int row = 0; row < order.size(); ++row) {
            if (Topic(list_->item(row)) != order[row])
                list_->insertItem(row, list_->takeItem(Row(order[row])));
            list_->setRowHidden(row, row >= titled.size() + others.size());
        }
        list_->setCurrentItem(current);
        return words.isEmpty() || titled.size() + others.size() == 0 ? nullptr : list_->item(0);
    }

    // The search looks at the words that the reader sees, not at the Markdown that marks them up. They are
    // read at the first search, as a document that is not on screen, which nobody lays out: tens of
    // milliseconds for the whole guide.
    const QStringList& ShownTexts()
    {
        if (shownTexts_.isEmpty()) {
            for (const HelpTopic& topic : topics_) {
                QTextDocument shown;
                shown.setMarkdown(topic.markdown);
                shownTexts_ << shown.toPlainText();
            }
        }
        return shownTexts_;
    }

    static int Topic(const QListWidgetItem* item) { return item ? item->data(Qt::UserRole).toInt() : -1; }

    int Row(int topic) const
    {
        for (int row = 0; row < list_->count(); ++row) {
            if (Topic(list_->item(row)) == topic)
                return row;
        }
        return -1;
    }

    void Display(const QListWidgetItem* item)
    {
        if (!item)
            return;
        const QString& markdown = topics_[Topic(item)].markdown;
        // Qt reads Markdown an edit at a time, and after each edit a document on screen lays out the whole of
        // a table again: the command reference took seconds. As one edit, the page is laid out once. A page
        // that cannot fit has its scroll bar from the start, or it would be laid out again for want of the
        // bar's width.
        const int leastHeight = TableRows(markdown) * page_->fontMetrics().lineSpacing();
        if (leastHeight > page_->viewport()->height())
            page_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        QTextCursor page(page_->document());
        page.beginEditBlock();
        page_->setMarkdown(markdown);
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
    QStringList shownTexts_; // each topic's page as plain text, once searched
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
