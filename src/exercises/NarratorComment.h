#pragma once

#include <optional>
#include <string>

class RandomSource;

// A comment a kind asks a narrator to speak: the narrator's letter ('C' the boy, 'D' the girl,
// 'M' Ravozore) and the comment's name.
struct NarratorComment {
    char Narrator;
    std::string Name;

    bool operator==(const NarratorComment&) const = default;
};

// The comment that meets a boy who marked or ticked everything there was: the boy narrator in
// 4 draws of 10, Ravozore otherwise. A girl hears none.
std::optional<NarratorComment> ChooseAllMarkedComment(bool man, RandomSource& random);
