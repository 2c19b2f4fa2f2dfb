/*
 * Stops drawing and sound when the app is paused, restarts them when it resumes, and shows the
 * path of a copied screenshot.
 */
#include "app/CreativeWrapperListener.h"

#include "engine/Engine.h"
#include "engine/scene/SceneManager.h"
#include "services/TamroAudio.h"

namespace sonarin {

void CreativeWrapperListener::onAppPaused()
{
    sceneManager().stopDrawing();
    TamroAudio::pauseAllEffects();
    // Unlike the effects, music is paused only if it is playing.
    if (TamroAudio::isBackgroundMusicPlaying())
        TamroAudio::pauseBackgroundMusic();
}

void CreativeWrapperListener::onAppResumed()
{
    sceneManager().startDrawing();
    TamroAudio::resumeAllEffects();
    TamroAudio::resumeBackgroundMusic();
}

void CreativeWrapperListener::onCopyFileToSDSuccess(const std::string& path)
{
    engine().showMessageBox("Screenshot Captured", path);
}

} // namespace sonarin
