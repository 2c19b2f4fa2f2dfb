#include "content/driver/AllJobs.h"

#include "content/font/FontJobs.h"
#include "content/picture/PictureJobs.h"
#include "content/rig/SkeletonJobs.h"
#include "content/song/Packages.h"
#include "content/song/SongJobs.h"
#include "content/sound/SoundJobs.h"

namespace sonarin::content {

void addAllJobs(Plan& plan)
{
    addSkeletonJobs(plan);
    addFontJobs(plan);
    addSongJobs(plan);
    addSoundJobs(plan);

    // These come last: they take every SVG that is left, and pack what all the others make.
    addPictureJobs(plan);
    addPackageJobs(plan);
}

} // namespace sonarin::content
