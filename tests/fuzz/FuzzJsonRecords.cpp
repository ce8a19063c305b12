// The saved lists ({"Items":[...]}) read from any text: a list that reads back writes the same
// text through both writers, and that text reads back to the same list.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonHelper.hpp"
#include "game/core/save/SavedRecords.hpp"
#include "tests/fuzz/FuzzSupport.hpp"

namespace {

template <class T>
void RoundTrip(std::string_view text) {
  const std::optional<std::vector<T>> list = engine::JsonHelper::FromJson<T>(text, "fuzz");
  if (!list) return;
  const std::string written = engine::JsonHelper::ToJson(*list);
  std::string reused = "left over from an earlier list";
  engine::JsonHelper::WriteJson(reused, *list);
  if (reused != written) std::abort();
  const std::optional<std::vector<T>> again = engine::JsonHelper::FromJson<T>(written, "fuzz");
  if (!again || *again != *list) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::Quiet();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzzsupport::Text(data, size);
  RoundTrip<game::Hero>(text);
  RoundTrip<game::ItemBuff>(text);
  RoundTrip<game::DailyQuest>(text);
  RoundTrip<game::Achievement>(text);
  RoundTrip<game::WeaponItem>(text);
  return 0;
}
