// The screens of the host that the client knows, and how it tells them apart.
#pragma once

#include "app/session/screen_grid.h"

#include <algorithm>
#include <initializer_list>

namespace korva {

enum class ScreenType {
    Unknown = 0,
    LogonId = 1,
    ClientId = 2,
    DeferredDelivery = 3,
    LibrarySelection = 4,
    FileSelection = 5,
    SearchRequest = 6,
    DeliveryFormat = 7,
    DeliveryOption = 8,
    ConfirmOrder = 9,
    OrderConfirmed = 10,
    PrinterAttention = 11,
    DeliveryStep = 12,
    StartDelivery = 13,
    DeliveryToPrinter = 14,
    DelayedDelivery = 15,
    SessionSummary = 16,
    EndOfConnection = 17,
    ResumeResearch = 18,
    ConfirmSignOff = 19,
    InterruptedDelivery = 20,
    Interlude = 21, // help and the like, after which the research goes on where it was
    ImagesUnavailable = 22,
    LibraryPassword = 23,
    PricingOptions = 24,
};

constexpr bool IsOneOf(ScreenType type, std::initializer_list<ScreenType> types)
{
    return std::ranges::find(types, type) != types.end();
}

// On these the user types an ID.
constexpr bool AsksForId(ScreenType type)
{
    return type == ScreenType::LogonId || type == ScreenType::SessionSummary;
}

constexpr bool AsksForSecret(ScreenType type)
{
    return AsksForId(type) || type == ScreenType::LibraryPassword;
}

// Whether the document in hand, and with it its images, is still the current one after this screen.
bool InterruptsDocument(ScreenType type);

// By the header's CsmStateInfo when there is one, else by the text.
ScreenType ClassifyScreen(const OlsInfo& header, const ScreenGrid& grid);

} // namespace korva
