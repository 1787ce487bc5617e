#include "telemetry/messages/CustomerEvents.h"

namespace zelmo {

CustomerEvent& CustomerEvent::addCustomerParams(const CustomerRecord& customer,
                                                const std::vector<CustomerRecord>& customers)
{
    Set("customerID", customer.id);
    Set("customerName", customer.name);
    Set("customerPosition", customer.position);
    Set("customerIntensity", customer.intensity);
    Set("customerEmotion", customer.emotion);
    Set("customerSatisfaction", customer.satisfaction);

    LogTable others;
    for (const CustomerRecord& other : customers)
        if (other.id != customer.id)
            others.Set(other.seatName, other.satisfaction);
    Set("otherCustomerSatisfaction", std::move(others));
    return *this;
}

} // namespace zelmo
