#pragma once

/// Tepanyo's messages about a customer. Each needs `addCustomerParams` and `addLevelParams` before it is
/// queued.

#include "telemetry/messages/LogMessage.h"

namespace zelmo {

/// What messages say of a customer.
struct CustomerRecord {
    int id = 0;
    std::string name;
    Vec2 position{0};
    int intensity = 0;
    std::string emotion;
    float satisfaction = 0; ///< the patience meter's value
    std::string seatName;
};

class CustomerEvent : public LevelEvent {
public:
    /// `customers` are all those of the level; the one with this customer's id is passed over.
    CustomerEvent& addCustomerParams(const CustomerRecord& customer,
                                     const std::vector<CustomerRecord>& customers);

protected:
    CustomerEvent(const char* type, float gameTime) : LevelEvent(type, gameTime) {}
};

struct CustomerEvent_CustomerArrives final : CustomerEvent {
    explicit CustomerEvent_CustomerArrives(float gameTime)
        : CustomerEvent("CustomerEvent_CustomerArrives", gameTime)
    {
    }
};

struct CustomerEvent_CustomerEmotionDisplayed final : CustomerEvent {
    explicit CustomerEvent_CustomerEmotionDisplayed(float gameTime)
        : CustomerEvent("CustomerEvent_CustomerEmotionDisplayed", gameTime)
    {
    }
};

struct CustomerEvent_CustomerTouched final : CustomerEvent {
    explicit CustomerEvent_CustomerTouched(float gameTime)
        : CustomerEvent("CustomerEvent_CustomerTouched", gameTime)
    {
    }
};

struct CustomerEvent_CustomerDishSelected final : CustomerEvent {
    CustomerEvent_CustomerDishSelected(float gameTime, std::string_view dishEmotion)
        : CustomerEvent("CustomerEvent_CustomerDishSelected", gameTime)
    {
        Set("dishEmotion", dishEmotion);
    }
};

struct CustomerEvent_CustomerServed final : CustomerEvent {
    CustomerEvent_CustomerServed(float gameTime, int dishID)
        : CustomerEvent("CustomerEvent_CustomerServed", gameTime)
    {
        Set("dishID", dishID);
    }
};

struct CustomerEvent_CustomerScored final : CustomerEvent {
    explicit CustomerEvent_CustomerScored(float gameTime)
        : CustomerEvent("CustomerEvent_CustomerScored", gameTime)
    {
    }
};

struct CustomerEvent_CustomerFailed final : CustomerEvent {
    explicit CustomerEvent_CustomerFailed(float gameTime)
        : CustomerEvent("CustomerEvent_CustomerFailed", gameTime)
    {
    }
};

/// Nothing sends it.
struct CustomerEvent_CustomerDishPickedUp final : CustomerEvent {
    CustomerEvent_CustomerDishPickedUp(float gameTime, int dishID)
        : CustomerEvent("CustomerEvent_CustomerDishPickedUp", gameTime)
    {
        Set("dishID", dishID);
    }
};

} // namespace zelmo
