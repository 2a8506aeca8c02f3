/*
 * Converts a mail record from the server into the client's model, reading the attached contents
 * only for mails of the type REWARD.
 */
#include "data/models/MailBoxModel.h"

#include "data/records/MailRecords.h"

namespace Tessaro::Scripts::Model {
namespace {

namespace Records = Network::Model::MailBoxModel;

// Any other string, an empty one included, gives `None`.
BoxType GetBoxType(const Records::MailContent& contents) {
    if (contents.boxType == "MISSION") return BoxType::Mission;
    return contents.boxType == "EVENT" ? BoxType::Event : BoxType::None;
}

void Attach(MailBoxModel& mail, const Records::MailContent& contents) {
    mail.RewardForm = ParseRewardForm(contents.rewardForm);
    switch (mail.RewardForm) {
    case RewardForm::None: break;
    case RewardForm::Crank: mail.Contents = contents.crank; break;
    case RewardForm::Gold: mail.Contents = contents.gold; break;
    case RewardForm::Bike: mail.Contents = contents.bikeId; break;
    case RewardForm::Character: mail.Contents = contents.characterId; break;
    // The remaining forms are boxes: they fill `BoxType` and `BoxId` and leave `Contents` empty.
    default: mail.BoxType = GetBoxType(contents); mail.BoxId = contents.boxId;
    }
}

} // namespace

std::shared_ptr<MailBoxModel> MailBoxModel::From(const Records::MailItem& item) {
    auto mail = std::make_shared<MailBoxModel>();
    mail->MailId = item.mailId;
    mail->Read.Set(item.read);
    mail->Sender = item.sender;
    mail->Title = item.title;
    mail->Message = item.message;
    mail->CreateTime = item.createTime;
    mail->Infinity = item.infinity;
    if (item.mailType == "REWARD") {
        mail->MailType = Model::MailType::Reward;
        // Without contents the mail is still a `Reward`, but keeps the form `None` and the box id
        // "-1".
        if (item.contents) Attach(*mail, *item.contents);
    }
    return mail;
}

} // namespace Tessaro::Scripts::Model
