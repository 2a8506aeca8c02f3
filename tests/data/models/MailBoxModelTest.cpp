/*
 * Converts mail items from their network form and checks which reward and box the model keeps.
 * Each case pairs a mail type and reward form with the expected result, and the test compares the
 * five resulting fields at once.
 */
#include "data/models/MailBoxModel.h"

#include "data/records/MailRecords.h"

#include <gmock/gmock.h>

namespace {

using namespace Tessaro;

TEST(MailBoxModelTest, TakesFromAMailOnlyWhatItsRewardFormMeans) {
    const struct {
        const char* mailType;
        const char* form;
        MailType type;
        RewardForm reward;
        MailBoxModel::Payload contents;
        // These defaults are what a mail without a box must show.
        BoxType boxType = BoxType::None;
        std::string boxId = "-1";
    } cases[] = {
        {"REWARD", "GOLD", MailType::Reward, RewardForm::Gold, 500},
        {"REWARD", "CRANK", MailType::Reward, RewardForm::Crank, 7},
        {"REWARD", "BIKE", MailType::Reward, RewardForm::Bike, "3006"},
        {"REWARD", "CHARACTER", MailType::Reward, RewardForm::Character, "JH"},
        {"REWARD", "SILVER_BOX", MailType::Reward, RewardForm::SilverBox, {}, BoxType::Event, "E1"},
        {"REWARD", "PONY", MailType::Reward, RewardForm::None},
        {"REWARD", nullptr, MailType::Reward, RewardForm::None},
        {"reward", "GOLD", MailType::Text, RewardForm::None},
    };
    for (const auto& expected : cases) {
        Network::Model::MailBoxModel::MailItem item{.mailType = expected.mailType};
        // The contents carry a value for every kind of reward, so picking the wrong field shows:
        // GOLD must take 500 and CRANK 7. A null form leaves the contents unset.
        if (expected.form) item.contents = {expected.form, 7, 500, "JH", "EVENT", "E1", "3006"};
        const auto mail = MailBoxModel::From(item);
        EXPECT_EQ(std::tie(mail->MailType, mail->RewardForm, mail->Contents, mail->BoxType, mail->BoxId),
                  std::tie(expected.type, expected.reward, expected.contents, expected.boxType, expected.boxId));
    }
}

} // namespace
