#include "content/driver/AllJobs.h"

#include "content/picture/PictureJobs.h"
#include "content/rig/SkeletonJobs.h"

namespace sonarin::content {

void addAllJobs(Plan& plan)
{
    addSkeletonJobs(plan);
    // Last, because it takes every SVG that no other job has among its inputs.
    addPictureJobs(plan);
}

} // namespace sonarin::content
