/*
 * Loads a scene, bakes one pose or all of them into the steps of its BossView, and writes those
 * steps out behind the header of the existing pose file. The failures it checks for come back as
 * text, and once the scene is loaded each of these returns resets the scene manager first. The
 * file is written last, so a failed check leaves it as it was.
 */
#include "BakeTool.h"

#include "boss/BossPoses.h"
#include "boss/BossResources.h"
#include "boss/BossView.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/LocalFileSystem.h"

#include <fstream>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty text, just like an empty file.
std::string ReadWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

std::string RunBake(const BakeRequest& request, std::string& report) {
    using doorsworth::BossPoses;
    using doorsworth::BossView;
    if (!engine::SceneManager::LoadScene(request.scene)) {
        return "no scene '" + request.scene + "'";
    }
    // Carries out the requested load now, so that the boss object can be found on the next line.
    engine::SceneManager::FlushRequests();
    engine::GameObject* object = engine::GameObject::Find(doorsworth::BossResources::BOSS_OBJECT);
    BossView* view = object != nullptr ? object->GetComponent<BossView>() : nullptr;
    if (view == nullptr) {
        engine::SceneManager::Reset();
        return "the scene '" + request.scene + "' has no \"BossObject\" with a BossView";
    }
    const auto file = engine::Resources::Locate(BossPoses::RESOURCE_KIND, view->posesPath);
    if (!file) {
        engine::SceneManager::Reset();
        return "the BossView names no pose file ('" + view->posesPath + "')";
    }
    const int count = static_cast<int>(view->steps.size());
    if (request.step) {
        const int step = *request.step;
        // A step equal to the count is allowed: with 3 poses, 0 to 2 replace one and 3 adds a
        // fourth.
        if (step < 0 || step > count) {
            engine::SceneManager::Reset();
            return "pose " + std::to_string(step) + " is not 0 to " + std::to_string(count);
        }
        if (step == count) {
            view->steps.emplace_back();
        }
        view->Bake(step);
        report = "pose " + std::to_string(step) + " baked from the actors of " + request.scene;
    } else {
        for (int i = 0; i < count; ++i) {
            // The actors must take up pose i before it is baked, or each step would get the places
            // they happen to be in.
            view->Simulate(i, false);
            view->Bake(i);
        }
        report = std::to_string(count) + " poses of " + request.scene + " baked again";
    }
    // Built before the reset, because the view belongs to the scene. The header comes from the
    // existing file even when the output goes elsewhere.
    const std::string text = BossPoses::Write(view->steps, BossPoses::Header(ReadWhole(*file)));
    engine::SceneManager::Reset();
    const std::filesystem::path out =
        request.output.empty() ? *file : std::filesystem::path(request.output);
    try {
        engine::AtomicFile::Write(engine::LocalFileSystem::Instance(), out, text);
    } catch (const std::exception& e) {
        // The report already tells of the baking at this point, so a caller must go by the
        // returned text to know whether anything was written.
        return "cannot write " + out.string() + ": " + e.what();
    }
    report += " into " + out.string();
    return {};
}
