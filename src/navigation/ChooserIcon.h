#pragma once

// The small pictures the choosers draw before their rows, by their place in the one icon list
// all choosers share: the dictionaries, the four areas, the multimedia pages, any other
// exercise and the literature tests.
enum ChooserIcon {
    AdviceIcon = 0, // Ravozore's advice
    LiteraryTermsIcon = 1,
    GrammarTermsIcon = 2,
    BiographyIcon = 3,
    FonetykaIcon = 4,
    SkladniaIcon = 5,
    SlowotworstwoIcon = 6,
    FleksjaIcon = 7,
    PicturePageIcon = 8, // multimedia pages named "F…"
    SoundPageIcon = 9,   // multimedia pages named "N…"
    OtherExerciseIcon = 10,
    LiteratureTestIcon = 11,
    ChooserIconCount = 12,
};
