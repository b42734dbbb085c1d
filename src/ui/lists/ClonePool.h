#pragma once

#include "engine/Prelude.h"

/// The copies of a hidden template that fill a short list, kept from one drawing to the next. A copy comes back as it
/// was left, so whoever draws it sets all that it shows. For long lists there is StepScroller.
///
///     rows.Fill(baseRow, mails, [](MailRow& row, const Shared<Mail>& mail) { row.Show(mail); });
template <class T>
class ClonePool {
public:
    /// Shows one copy for each element, in order, beside the template, and hides the rest. A copy that stays in use
    /// is never hidden in between, so a press on it survives the redraw.
    void Fill(const Ref<T>& original, const auto& elements, const auto& draw) {
        used = 0;
        for (const auto& element : elements) {
            if (used == copies.size())
                copies.push_back(Instantiate(original, original->Object()->Parent()));
            const Ref<T> copy = copies[used++];
            copy->Object()->SetActive(true);
            draw(*copy, element);
        }
        for (size_t i = used; i < copies.size(); ++i)
            copies[i]->Object()->SetActive(false);
    }

    /// The copies of the last Fill().
    std::span<const Ref<T>> Shown() const { return {copies.data(), used}; }

private:
    std::vector<Ref<T>> copies;
    size_t used = 0;
};
