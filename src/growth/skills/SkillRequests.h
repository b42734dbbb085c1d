#pragma once

#include "engine/Prelude.h"

/// The requests that make a skill grow. Each stores its reply, tells the hero and queues the red dots; then `answered`
/// hears whether it succeeded. Those that cost something do nothing while another of them is unanswered, and an
/// activation nothing while another activation is.
namespace SkillRequests {

void RequestSkillActivate(uint32_t skillID, Callback<bool> answered);
/// One level. A failure is stored too, since a lost roll spends the materials.
void RequestSkillEnchant(uint32_t skillID, Callback<bool> answered);
void RequestSkillTranscend(uint32_t skillID, Callback<bool> answered);
void RequestSkillExceedLimits(uint32_t skillID, Callback<bool> answered);
void RequestSkillExceedEnchant(uint32_t skillID, Callback<bool> answered);

} // namespace SkillRequests
