#pragma once

namespace Tessaro {

/// The events of the bus. An event has no payload unless its comment names one.
enum class GameEvent {
    UIMain = 0,
    UISetting,
    UIStage,
    UIProfile,
    UIBikeShop,
    UIStore,
    UIMyBike,
    UIPause,
    UIGameMission, ///< std::shared_ptr<MissionModel>, or none to go straight to the count-down
    UICountDown,
    UIPlay = 10,
    UIOver,
    UIResult,
    UIRestart,
    UIHideGoods,
    UIMissionCompleted, ///< std::string: the mission's id
    UIShowPopUp,        ///< PopUpParam
    UIHidePopUp,
    MyBikeEffect, ///< int: 1 enhanced, 0 broken up
    UIShowClosed,
    UIHideAll = 20,
    UIShowPre,
    UILoading,  ///< bool: show the spinner
    UIShowMail, ///< std::string: the mail's id
    UILanding,  ///< LandingPage
    UIShowAttendance,
    UIHideAttendance,
    UIChangeCharacter,
    UIDeleteMail,
    ShowDrone,
    EnhanceResult = 30, ///< bool: it succeeded
    UIBikeUpgrade,      ///< bool: show the cut scene
    ShowError,
    UIShowStoreNotice,
    RefreshStore,
    NetworkError,
    ForceUpdate,
    FacebookLogin,
    GameCenterLogin, ///< none, or a bool whose presence asks to link the account
    LoginCallback,   ///< LoginType
    SendBegin = 40,
    GameCenterLogout,
    FacebookLogout,
    PrepareScene, ///< SceneName
    ServerBlock,
    TutorialBooster, ///< bool: the booster started
    TutorialEliminate,
    StartMyBikeTutorial,
    EndMyBikeTutorial,
    MyBikeButtonTutorial, ///< int: the step
    MyBikeUseAction = 50,
    ResumeTutorial,
    ShowBooster,
    EnableBooster,
    ShowControlGuide,  ///< bool
    ChangeControlType, ///< bool
    OpenTimerBox,      ///< std::string: the box's id
    OpenPlayBox,       ///< std::pair of the box's id (std::string) and level (int)
    OpenMailBox,       ///< std::pair of the mail's id (std::string) and the type of its box
    OpenDroneBox,
    MailBoxOpened = 60, ///< std::string: the mail's id
    OpenFreeGold,
    RefreshShopList,
    RefreshMyBikeList,
    SyncServer, ///< AccountInfo of the linked account
    BeginDrag,  ///< the touch's pointer data, as for the next two
    Drag,
    EndDrag,
    Ready,
    Start,
    NextMap = 70,
    ChangeBicycle, ///< BicycleData
    Prepare,
    MissionFailed,
    CreateLevel, ///< std::string: the map's id, or none
    CreateMap,   ///< as CreateLevel
    DeleteLevel,
    DeleteMap,
    ManageBlocks,         ///< float: metres ridden
    PlayOrdinaryAudio,    ///< AudioItem
    PlayEffectAudio = 80, ///< AudioItem
    PlayBikeAudio,
    EnableBGM,
    EnableEffectAudio,
    StartDrift,
    EndDrift, ///< bool
    StartBooster,
    ActiveBlock,
    DeactiveBlock,
    ShowReward = 95,
    ShowAdsReward = 98, ///< std::function<void()>, run when the video completes
};

} // namespace Tessaro
