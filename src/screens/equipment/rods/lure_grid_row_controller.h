// The grid in which the player chooses the lures that a rod carries.
#pragma once

#include "core/startup/needs.h"
#include "engine/scene/component.h"

namespace tidelark {

class FishServiceApi;
class FishDataManager;
class AssignLureGridViewModel;
class AssignedLuresViewModel;
class Image;
class WebImage;
struct Fish;
struct UserRod;

/// The lure is on `rod`, and there is no better rod to move it to.
bool isLureFixedToRod(FishServiceApi& fishService, const Ref<Fish>& fish, const UserRod& rod);

class AssignedLureThumbnailController : public Component {
public:
    struct StateEvents {
        Event<> onGenericNotSelected, onGenericSelected, onGenericAutoAssigned;
        Event<> onNotSelected, onSelected, onAutoAssigned;
    };
    struct ContentEvents {
        Event<std::string> onFishName, onRarityName;
        Event<int> onRarityType;
    };

    bool isAssigned = false;
    bool isAutoAssigned = false;
    Ref<Fish> fish;

    void setData(const AssignedLuresViewModel& model);
    void setFish(Ref<Fish> newFish);
    void setAutoAssigned();
    void setAssigned(bool fishAssigned);

private:
    DESCRIBED;

    bool isGeneric() const;

    StateEvents stateEvents;
    ContentEvents contentEvents;
    Handle<Image> fishImage;
    /// Stands for the generic lure. May be empty.
    Handle<WebImage> locationImage;
    Needs<FishDataManager> fishDataManager;
    Needs<FishServiceApi> fishService;
};

class LureGridRowController : public Component {
public:
    void setData(Ref<AssignLureGridViewModel> row);

private:
    DESCRIBED;

    void toggle(AssignedLureThumbnailController& thumbnail) const;

    std::vector<Handle<AssignedLureThumbnailController>> thumbnails;
    Ref<AssignLureGridViewModel> data;
    Needs<FishServiceApi> fishService;
};

} // namespace tidelark
