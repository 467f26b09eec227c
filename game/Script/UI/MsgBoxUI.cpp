#include "Script/UI/MsgBoxUI.h"

#include <string>

#include "Script/GameManager.h"
#include "Script/Misc/Require.h"
#include "Script/UI/NewTable.h"
#include "engine/Log.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Text.h"

namespace {

constexpr const char* kChineseFont = "zh-cn";

}  // namespace

void MsgBoxUI::Start() {
  _BtnAd->onClick.AddListener([] { engine::Log::Info("增加星星 播发广告 ！！！"); });
  const engine::Ref<MsgBoxUI> self(this);
  _BtnButtonClose->onClick.AddListener([self] { self->OnCloseButton(); });
  MsgBoxSetType();
}

void MsgBoxUI::RemapReferences(const engine::ReferenceMap& m) {
  m.Remap(_BtnButtonClose);
  m.Remap(_BtnAd);
  m.Remap(_TextTitle);
  m.Remap(_TextContext);
  m.Remap(_ObjInfo);
}

void MsgBoxUI::MsgBoxSetType() {
  switch (_nType) {
    case 0:
      _TextTitle->SetText(NewTableText("The stars have been"));
      _ObjInfo->SetActive(false);
      _BtnAd->gameObject().SetActive(true);
      _TextContext->gameObject().SetActive(false);
      break;
    case 1:
      SetFixedTitle("游戏消耗奖励规则");
      _ObjInfo->SetActive(true);
      _BtnAd->gameObject().SetActive(false);
      _TextContext->gameObject().SetActive(false);
      break;
    case 2:
      SetFixedTitle("感谢你玩我的游戏");
      _TextContext->SetLanguage(kChineseFont);
      _TextContext->SetText("你已经完成所有关卡");
      _BtnAd->gameObject().SetActive(false);
      _ObjInfo->SetActive(false);
      break;
    case 3:
      SetFixedTitle("正式版推出更多关卡");
      _TextContext->SetLanguage(kChineseFont);
      _TextContext->SetText("请期待正式版本");
      _BtnAd->gameObject().SetActive(false);
      _ObjInfo->SetActive(false);
      break;
    case 4:
      _TextTitle->SetText(NewTableText("Damaged level"));
      _TextContext->SetText(
          NewTableFormat("Level file damaged", {std::to_string(RequireGameManager()._nCurrentLevel)}));
      _BtnAd->gameObject().SetActive(false);
      _ObjInfo->SetActive(false);
      break;
    default:
      break;
  }
}

void MsgBoxUI::SetFixedTitle(const char* title) {
  _TextTitle->SetLanguage(kChineseFont);
  _TextTitle->SetText(title);
}

// The box stays readable until the end of the frame, so the type is still its own here.
void MsgBoxUI::OnCloseButton() {
  GameManager& gm = RequireGameManager();
  gm.CloseMsgBoxUI();
  if (_nType == 2) gm.ExitGameToMainUI();
}
