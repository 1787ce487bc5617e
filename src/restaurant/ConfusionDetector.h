#pragma once

#include <string>
#include <string_view>

namespace zelmo {

/// Counts a level's wrong moves of four kinds. From the third of a kind on, the operation that counts it
/// returns a help text, ready to be shown. The matching right move then returns that same text, so that it
/// can be taken down. Otherwise they return the empty text.
class ConfusionDetector {
public:
    // The kinds, as the server is told them.
    static constexpr std::string_view IGNORING_CUSTOMERS_TYPE = "IGNORING_CUSTOMERS";
    static constexpr std::string_view NOT_PICKING_UP_FULL_DISHES_TYPE = "NOT_PICKING_UP_FULL_DISHES";
    static constexpr std::string_view HOLDING_FULL_DISH_TYPE = "HOLDING_FULL_DISH";
    static constexpr std::string_view HOLDING_EMPTY_DISH_TYPE = "HOLDING_EMPTY_DISH";

    std::string ignoredCustomer() { return ignoredCustomers.Count(); }
    /// An order has been taken.
    std::string servedCustomer() { return ignoredCustomers.Learn(); }

    std::string dishMade() { return dishesMade.Count(); }
    std::string pickedUpFullDish() { return dishesMade.Learn(); }

    std::string fullDishMisclick() { return fullDishMisclicks.Count(); }
    std::string fullDishServed() { return fullDishMisclicks.Forget(); }
    std::string fullDishWashed() { return fullDishMisclicks.Forget(); }

    std::string emptyDishMisclick() { return emptyDishMisclicks.Count(); }
    std::string emptyDishWashed() { return emptyDishMisclicks.Forget(); }

private:
    /// One kind of wrong move.
    class Mistake {
    public:
        explicit Mistake(std::string_view helpKey) : helpKey(helpKey) {}

        std::string Count();
        /// The help is not due again in this level.
        std::string Learn();
        /// The count starts again.
        std::string Forget();

    private:
        static constexpr int Tolerated = 2;

        std::string HelpIfDue() const;

        std::string_view helpKey;
        int count = 0;
        bool learned = false;
    };

    Mistake ignoredCustomers{"Dont_ignore_your_customers"};
    Mistake dishesMade{"Dont_forget_to_pick_up"};
    Mistake fullDishMisclicks{"Youre_holding_a_dish_Serve_it"};
    Mistake emptyDishMisclicks{"Youre_holding_an_empty_dish"};
};

} // namespace zelmo
