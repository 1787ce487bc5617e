/*
 * Counts each kind of wrong move and yields its localized help text while the count exceeds the
 * limit and the right move is not yet learned.
 */
#include "restaurant/ConfusionDetector.h"

#include "core/text/Localizer.h"

namespace zelmo {

std::string ConfusionDetector::Mistake::Count()
{
    ++count;
    return HelpIfDue();
}

std::string ConfusionDetector::Mistake::Learn()
{
    // Read before learned is set, because afterwards the text would be empty.
    std::string help = HelpIfDue();
    learned = true;
    return help;
}

std::string ConfusionDetector::Mistake::Forget()
{
    std::string help = HelpIfDue();
    count = 0;
    return help;
}

std::string ConfusionDetector::Mistake::HelpIfDue() const
{
    return count > Tolerated && !learned ? Localizer::LocalizeText(helpKey) : "";
}

} // namespace zelmo
