/*
 * Holds a client id in a POSIX shared memory object named by a number, so that two processes can
 * exchange it. The default constructor creates and blanks the block, the other opens an existing
 * one, and only the creator unlinks the name on destruction.
 */
#include "app/support/validation_channel.h"

#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace korva {
namespace {

QByteArray BlockPath(int name)
{
    return '/' + QByteArray::number(name);
}

} // namespace

int NewChannelName()
{
    return QRandomGenerator::system()->bounded(1, std::numeric_limits<int>::max());
}

ClientIdBlock::ClientIdBlock()
    : name_(NewChannelName()),
      owned_(true),
      descriptor_(shm_open(BlockPath(name_), O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR))
{
    Write({});
}

ClientIdBlock::ClientIdBlock(int name)
    : name_(name), owned_(false), descriptor_(shm_open(BlockPath(name), O_RDWR, 0))
{
}

ClientIdBlock::~ClientIdBlock()
{
    if (!IsOpen())
        return;
    close(descriptor_);
    if (owned_)
        shm_unlink(BlockPath(name_));
}

bool ClientIdBlock::Write(const QString& id) const
{
    // Zeros fill all 42 bytes, so a short id leaves nothing behind of a longer one.
    const QByteArray bytes = id.left(kMaxClientIdLength).toLatin1().leftJustified(kSize, '\0');
    return pwrite(descriptor_, bytes.data(), kSize, 0) == kSize;
}

QString ClientIdBlock::Read() const
{
    // The extra byte stays zero and ends an id of the full 32 characters.
    char bytes[kMaxClientIdLength + 1]{};
    return pread(descriptor_, bytes, kMaxClientIdLength, 0) > 0 ? QString::fromLatin1(bytes) : QString();
}

} // namespace korva
