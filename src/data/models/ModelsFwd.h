#pragma once

// Declares the client models for headers that only hold or pass them, and makes the names of
// `Tessaro::Scripts::Model` visible in `Tessaro`.

#include <memory>
#include <vector>

namespace Tessaro {

namespace Scripts::Model {
struct AchievementModel;
struct BikeCardModel;
struct CMissionModel;
struct CurrentMyBikeModel;
struct HelmetModel;
struct MailBoxModel;
struct MissionModel;
struct MyBikeModel;
struct MyBikesModel;
class NewBikeCardModel;
struct ShopBikeModel;
} // namespace Scripts::Model

using namespace Scripts::Model;

struct AttendModel;
struct BikeModel;
struct CurrentStageModel;
struct EventNotice;
struct MapModel;
struct PlayModel;
struct ProfileModel;
struct RMissionModel;
struct ThemeModel;
class ModelManager;

/// Models are shared: a screen may keep one after the hub has replaced it.
template <class T>
using ModelList = std::vector<std::shared_ptr<T>>;

} // namespace Tessaro
