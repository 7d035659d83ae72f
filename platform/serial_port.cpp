/*
 * Drives a terminal device through system calls that do not wait for data. Open locks the device
 * and takes its present error counts as the baseline; the other methods then work on that
 * descriptor. A device registered through TakeLinesFrom is looked up by path at each call, and its
 * lines and counters come from that object instead of from the kernel.
 */
#include "platform/serial_port.h"

#include "platform/profile.h"

#include <QFile>
#include <QHash>

#include <optional>

// The kernel's own terminal interface, because the C library's cannot set rates such as 56000.
#include <asm/termbits.h>
#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace korva {
namespace {

constexpr std::pair<int, tcflag_t> kStandardRates[] = {
    {1200, B1200}, {2400, B2400}, {9600, B9600}, {19200, B19200}, {38400, B38400}};

// By Parity.
constexpr tcflag_t kParityFlags[] = {PARENB, PARENB | PARODD, PARENB | CMSPAR, PARENB | CMSPAR | PARODD, 0,
                                     0};

// Keyed by device path. The map does not own the sources, so one must be taken out with nullptr
// before it is destroyed.
QHash<QString, LineSignals*>& LineSources()
{
    static QHash<QString, LineSignals*> sources;
    return sources;
}

// Nothing from a device that counts no errors, such as a pseudo-terminal.
std::optional<LineSignals::ErrorCounts> CountersOf(const Descriptor& device)
{
    serial_icounter_struct counters{};
    if (ioctl(device.Number(), TIOCGICOUNT, &counters) != 0)
        return std::nullopt;
    return LineSignals::ErrorCounts{counters.overrun, counters.parity, counters.frame, counters.buf_overrun};
}

tcflag_t RateFlag(int bitsPerSecond)
{
    for (const auto& [rate, flag] : kStandardRates) {
        if (rate == bitsPerSecond)
            return flag;
    }
    // Any other rate, such as 56000, is read by the kernel from c_ispeed and c_ospeed, which
    // Configure fills in every case.
    return BOTHER;
}

// What the modem-line ioctls give on a device that has no such lines, such as a pseudo-terminal.
bool MeansNoModemLines(int error)
{
    return error == ENOTTY || error == EINVAL;
}

int ErrorOf(int result)
{
    return result < 0 ? errno : 0;
}

} // namespace

void SerialPort::TakeLinesFrom(const QString& device, LineSignals* source)
{
    if (source)
        LineSources().insert(device, source);
    else
        LineSources().remove(device);
}

int SerialPort::Open(int number)
{
    const QString path = WinIni().String("ports", "COM" + QString::number(number));
    // O_NONBLOCK keeps the open from waiting for a carrier and Read from waiting for data.
    // O_CLOEXEC keeps the descriptor, and with it the lock below, out of programs started from
    // here.
    Descriptor device(open(QFile::encodeName(path), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC));
    if (!device)
        return errno;
    if (flock(device.Number(), LOCK_EX | LOCK_NB) != 0)
        return EBUSY;
    // Reached only with the lock held, so a failed Open leaves the previous device and path as
    // they were.
    device_ = std::move(device);
    path_ = path;
    // Sets the baseline, so that errors from before the open are not reported. It needs path_ and
    // device_ already in place to find the counters.
    TakeErrors();
    return 0;
}

int SerialPort::Configure(const Settings& settings) const
{
    // Starts from zero, not from the present mode: with c_lflag and c_oflag empty there is no
    // echo, line editing or newline translation.
    termios2 mode{};
    mode.c_iflag = IGNBRK;
    // CLOCAL, because the modem must be spoken to before there is a carrier.
    mode.c_cflag = CREAD | CLOCAL | HUPCL | RateFlag(settings.bitsPerSecond) |
                   kParityFlags[static_cast<int>(settings.parity)] |
                   (settings.dataBits == DataBits::Seven ? CS7 : CS8) |
                   (settings.stopBits > StopBits::One ? CSTOPB : 0) |
                   (settings.flowControl == FlowControl::Hardware ? CRTSCTS : 0);
    mode.c_ispeed = mode.c_ospeed = settings.bitsPerSecond;
    mode.c_cc[VMIN] = 1;
    return ErrorOf(ioctl(device_.Number(), TCSETS2, &mode));
}

int SerialPort::SetDtr(bool raised) const
{
    const int line = TIOCM_DTR;
    const int error = ErrorOf(ioctl(device_.Number(), raised ? TIOCMBIS : TIOCMBIC, &line));
    return MeansNoModemLines(error) || device_.IsHungUp() ? 0 : error;
}

int SerialPort::SetBreak(bool held) const
{
    return ErrorOf(ioctl(device_.Number(), held ? TIOCSBRK : TIOCCBRK));
}

void SerialPort::DiscardQueues() const
{
    ioctl(device_.Number(), TCFLSH, TCIOFLUSH);
}

int SerialPort::Read(std::span<char> buffer) const
{
    if (const LineSignals* source = LineSources().value(path_); source && !source->IsPresent())
        return -EIO;
    const int count = read(device_.Number(), buffer.data(), buffer.size());
    if (count >= 0)
        return count;
    // Saved first, because IsHungUp could change errno.
    const int error = errno;
    return error == EAGAIN || error == EINTR || device_.IsHungUp() ? 0 : -error;
}

ChcLineStatus SerialPort::ModemLines() const
{
    if (LineSignals* source = LineSources().value(path_))
        return device_.IsHungUp() || !source->IsPresent() ? 0 : source->ModemLines();
    int lines = 0;
    if (ioctl(device_.Number(), TIOCMGET, &lines) != 0)
        return MeansNoModemLines(errno) && !device_.IsHungUp() ? kLineWorking : 0;
    return (lines & TIOCM_CTS ? CHC_CTS : 0) | (lines & TIOCM_DSR ? CHC_DSR : 0) |
           (lines & TIOCM_CAR ? CHC_DCD : 0);
}

ChcLineStatus SerialPort::TakeErrors()
{
    LineSignals* source = LineSources().value(path_);
    const std::optional counts = source ? source->Errors() : CountersOf(device_);
    if (!counts)
        return 0;
    ChcLineStatus errors = 0;
    for (std::size_t index = 0; index < errorCounts_.size(); ++index) {
        // Any difference counts. Stored counts of 2, 0, 1, 0 and new ones of 3, 0, 1, 0 give
        // CHC_OVERRUN alone, and the exchange makes 3 the next baseline.
        if (std::exchange(errorCounts_[index], (*counts)[index]) != (*counts)[index])
            errors |= LineSignals::kErrorBits[index];
    }
    return errors;
}

} // namespace korva
