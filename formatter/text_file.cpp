/*
 * Streams text between files with CR LF line ends and callers that see LF alone. Read calls Fill
 * until there is text or the file has ended, and Fill carries a CR at the end of one block over to
 * the next. Write gathers converted text in a buffer that Flush empties at 64 KB. Close must come
 * last, since it writes what is still buffered and reports any earlier failure.
 */
#include "formatter/text_file.h"

#include <QFileInfo>

namespace korva {
namespace {

constexpr qint64 kBufferSize = 64 * 1024;
constexpr char kCtrlZ = 0x1A;

// `from` must not be empty, or the search would find it at 0 forever.
void AppendReplacing(std::string& target, std::string_view text, std::string_view from, std::string_view to)
{
    for (auto found = text.find(from); found != text.npos; found = text.find(from)) {
        target.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    target.append(text);
}

} // namespace

TextReader::TextReader(const QString& path) : file_(path), raw_(kBufferSize + 1, '\r')
{
    failed_ = !QFileInfo(path).isFile() || !file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    ended_ = failed_;
}

std::string_view TextReader::Read()
{
    PumpMessages();
    text_.clear();
    while (text_.empty() && !ended_)
        Fill();
    return text_;
}

void TextReader::Fill()
{
    // The first byte of raw_ is always a CR, which stands for the one that was held back.
    const qint64 count = file_.read(raw_.data() + 1, kBufferSize);
    failed_ = count < 0;
    ended_ = count <= 0;

    std::string_view bytes(raw_.data(), failed_ ? 1 : count + 1);
    if (!heldReturn_)
        bytes.remove_prefix(1);
    if (const auto end = bytes.find(kCtrlZ); end != bytes.npos) {
        bytes = bytes.substr(0, end);
        ended_ = true;
    }
    // If one block ends in "a\r" and the next starts with "\nb", the first gives "a" and the
    // second, with the CR put back in front, "\nb". At the end of the file nothing can follow, so
    // a last CR is kept as text.
    heldReturn_ = !ended_ && bytes.ends_with('\r');
    if (heldReturn_)
        bytes.remove_suffix(1);
    AppendReplacing(text_, bytes, "\r\n", "\n");
}

TextWriter::TextWriter(const QString& path, QIODevice::OpenMode mode) : file_(path)
{
    failed_ = !file_.open(mode | QIODevice::Unbuffered);
}

void TextWriter::Write(std::string_view text)
{
    if (text.empty())
        return;
    AppendReplacing(buffer_, text, "\n", "\r\n");
    // The cast makes bytes from 0x80 up count as part of a word where char is signed.
    insideWord_ = static_cast<unsigned char>(text.back()) > ' ';
    if (std::ssize(buffer_) >= kBufferSize)
        Flush();
}

void TextWriter::WriteLine(std::string_view text)
{
    Write(text);
    Write("\n");
}

bool TextWriter::Close()
{
    Flush();
    file_.close();
    return !failed_ && file_.error() == QFileDevice::NoError;
}

void TextWriter::Flush()
{
    // After a failure nothing more is written, but the buffer is still emptied so that it does not
    // grow.
    failed_ = failed_ || file_.write(buffer_.data(), std::ssize(buffer_)) != std::ssize(buffer_);
    buffer_.clear();
}

} // namespace korva
