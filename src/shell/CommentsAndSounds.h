#pragma once

#include <string>
#include <string_view>

// The narrators' comments and the short sounds, as the model starts them.
class CommentsAndSounds {
public:
    virtual ~CommentsAndSounds() = default;
    // The first letter of the comment's name chooses the narrator.
    virtual void PlayComment(const std::string& name) = 0;
    // `name` is a fragment below ContentRoot such as "\Sound\Bad.wav". Unless forced, a
    // request while a sound still plays is dropped.
    virtual void PlaySound(std::string_view name, bool force) = 0;
};
