/*
 * Runs one demo build. It copies the hand-written sources, gathers every subject's generated files
 * into one list, and passes the list with the trees and generator path to WriteStaleAssets,
 * returning its count.
 */
#include "mkdemo/DemoBuild.h"

#include "mkdemo/Backgrounds.h"
#include "mkdemo/ChooserPictures.h"
#include "mkdemo/DictionaryPictures.h"
#include "mkdemo/DropDownPictures.h"
#include "mkdemo/EssayPictures.h"
#include "mkdemo/Faces.h"
#include "mkdemo/GeneratedAsset.h"
#include "mkdemo/GuidancePanels.h"
#include "mkdemo/Icons.h"
#include "mkdemo/LoginPictures.h"
#include "mkdemo/MainRoomAssets.h"
#include "mkdemo/MultimediaBackgrounds.h"
#include "mkdemo/MultimediaClips.h"
#include "mkdemo/MultimediaPictures.h"
#include "mkdemo/MultimediaSounds.h"
#include "mkdemo/NarratorPictures.h"
#include "mkdemo/Portraits.h"
#include "mkdemo/ReferencePictures.h"
#include "mkdemo/Sounds.h"
#include "mkdemo/SourceCopy.h"
#include "mkdemo/SpokenAdvice.h"
#include "mkdemo/TopTenPictures.h"

int BuildDemo(const DemoTrees& trees, const QString& generator) {
    // The hand-written files are copied before any subject's asset list is built.
    CopyDemoSources(trees);

    // Every subject of generated content hands out its files here.
    std::vector<GeneratedAsset> assets;
    // All the subject lists are built, left to right, before the loop starts. Each list is copied
    // into subject, since initializer-list elements are const, and its assets are then moved out
    // of that copy.
    for (std::vector<GeneratedAsset> subject : {IconAssets(),
                                                BackgroundAssets(),
                                                SoundAssets(),
                                                SpokenAdviceAssets(trees.source),
                                                TopTenAssets(),
                                                ChooserPictureAssets(),
                                                FaceAssets(),
                                                LoginAssets(),
                                                MainRoomAssets(),
                                                NarratorAssets(),
                                                GuidancePanelAssets(),
                                                ReferencePictureAssets(),
                                                PortraitAssets(),
                                                DropDownAssets(),
                                                DictionaryPictureAssets(),
                                                MultimediaPictureAssets(),
                                                MultimediaClipAssets(),
                                                MultimediaSoundAssets(),
                                                EssayPictureAssets(),
                                                MultimediaBackgroundAssets()}) {
        assets.insert(assets.end(), std::make_move_iterator(subject.begin()),
                      std::make_move_iterator(subject.end()));
    }
    // The combined list keeps the subjects in the order above, with each subject's files in its
    // own order.
    return WriteStaleAssets(assets, trees, generator);
}
