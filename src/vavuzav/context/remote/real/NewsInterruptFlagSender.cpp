/*
 * Wraps a reply's optional integer flag in a SetFlag command and sends it as an instant input
 * through the root entrance.
 */
#include "vavuzav/context/remote/real/NewsInterruptFlagSender.hpp"

#include "vavuzav/context/SectionCommand_/NewsInterruptFlag.hpp"
#include "vavuzav/context/input/RootSend.hpp"
#include "vavuzav/remote/news/NewsInterruptInput.hpp"

namespace vavuzav::context::remote::real {

void NewsInterruptFlagSender::send(const lang::Option<lang::Int>& flag) const {
  using vavuzav::remote::news::NewsInterruptFlag;
  using vavuzav::remote::news::NewsInterruptInput;
  lang::Option<NewsInterruptFlag> kind = lang::None;
  if (flag.isSome()) kind = lang::Some(NewsInterruptFlag{flag.get()});
  // root_ is dereferenced here, so it must hold an entrance by now.
  input::RootSend::instant(*root_, SectionCommand_::NewsInterruptFlag{NewsInterruptInput::SetFlag{kind}});
}

}  // namespace vavuzav::context::remote::real
