// NASI as a library of calls, which can also log in to the name service.
#pragma once

#include "platform/drivers/nasi.h"

namespace korva {

struct NasiQuery {
    NasiName name; // the pattern, and then the service that was found
    std::uint8_t port = 0;
    bool unavailable = false;
};

struct NasiLogin {
    QString user;
    QString password;
    QString session;
    bool global = false;
};

NasiCode NASIALLOCATEVC(NasiHandle& handle);
// Only a connection tells whether a service is free, so one that is found free is held for the circuit.
NasiCode NASIQUERYNAMESERVICE(NasiHandle handle, NasiQuery& query, bool next);
NasiCode NASISETSESSIONNAME(const NasiLogin& login);
NasiCode NASIINITIALIZE(NasiHandle handle, const NasiPortParameters& parameters);
NasiCode NASIREAD(NasiHandle handle, std::span<char> buffer, std::size_t& count);
NasiCode NASIWRITE(NasiHandle handle, QByteArrayView bytes);
NasiCode NASIGETRXSTATUS(NasiHandle handle, bool& waiting);
NasiCode NASIGETTXSTATUS(NasiHandle handle, bool& ready);
NasiCode NASIGETEXTERNALSTATUS(NasiHandle handle, std::uint8_t& status);
NasiCode NASICONTROLREQUEST(NasiHandle handle, std::uint8_t request);
NasiCode NASIDISCONNECT(NasiHandle handle);

} // namespace korva
