/*
 * Carries a few commands between JSON documents and packets. To send, describe() writes the
 * command and its members as JSON, and EncodeProtocol() parses that text, finds the command's row
 * in kEncodings and copies the row's fields into a request to the hall or the table. To receive,
 * DecodeProtocol() reads a packet's body field by field and returns it as JSON text. Both
 * directions rely on handling the fields in wire order.
 */
#include "protocol/JsonCommands.h"

#include "protocol/Json.h"
#include "protocol/Reader.h"
#include "protocol/Request.h"

#include <algorithm>
#include <array>

using namespace protocol;

namespace {

enum class FieldType { Int, String };

struct Field {
    FieldType type = FieldType::Int;
    // Null marks the end of a row's fields.
    const char* member = nullptr;
};

struct Encoding {
    Command command;
    std::array<Field, 3> fields{};
};

// Fields go out in the order of the row, whatever their order in the document. ExchangeDiamonds
// writes one integer, Amount, and its two other slots stay null.
constexpr Encoding kEncodings[] = {
    {Command::LatencyProbe},
    {Command::PayRecords},
    {Command::WheelSpin},
    {Command::SlotHelp},
    {Command::TreasureBox},
    {Command::OpenTreasureBox},
    {Command::FeatureSwitches,
     {{{FieldType::Int, "PlatCode"}, {FieldType::Int, "ChannelCode"}, {FieldType::String, "Version"}}}},
    {Command::BindPayoutAccount, {{{FieldType::String, "AliAccount"}, {FieldType::String, "AliName"}}}},
    {Command::ServerRecharge, {{{FieldType::Int, "AppID"}, {FieldType::Int, "PayType"}, {FieldType::String, "Pid"}}}},
    {Command::WebPay, {{{FieldType::String, "PayInfo"}}}},
    {Command::PurchaseReport, {{{FieldType::String, "PayInfo"}}}},
    {Command::ExchangeDiamonds, {{{FieldType::Int, "Amount"}}}},
    {Command::ShopCatalogue, {{{FieldType::String, "ShopContent"}}}},
    {Command::SlotSpin, {{{FieldType::Int, "Chip"}}}},
};

std::string describe(Command command, JsonMembers members)
{
    Json::Value document;
    document["CMD"] = static_cast<int>(command);
    for (const auto& [name, value] : members)
        document[name] = value;
    return compactJson(document);
}

// String switch list
Json::Value DecodeProtocol_kaiGuanInfo(Reader& in)
{
    Json::Value switches;
    switches["KaiGuanInfo"] = in.string();
    return switches;
}

// Int count, count x (Int room type, Int room level, Int small blind, String fee)
Json::Value DecodeProtocol_taxinfo(Reader& in)
{
    // Null until the first append makes it an array, so a list without entries is written as null,
    // not [].
    Json::Value fees;
    in.repeat(in.int32(), [&] {
        Json::Value& fee = fees.append(Json::objectValue);
        fee["RoomType"] = in.int32();
        fee["RoomLevel"] = in.int32();
        fee["SmallBline"] = in.int32();
        fee["Tax"] = in.string();
    });
    return fees;
}

} // namespace

EncodeResult EncodeProtocol(const std::string& document, bool toRoom)
{
    const std::optional<Json::Value> root = parseJson(document);
    if (!root)
        return EncodeResult::NotJson;
    // Without a CMD this is -1 cast to unsigned, which no row has, so the call ends in
    // UnknownCommand.
    const auto command = static_cast<Command>(JsonToInt(*root, "CMD"));
    const auto* encoding = std::ranges::find(kEncodings, command, &Encoding::command);
    if (encoding == std::end(kEncodings))
        return EncodeResult::UnknownCommand;

    Request request(command);
    for (const Field& field : encoding->fields) {
        if (!field.member)
            break;
        // A member that the document lacks is still written, as -1 or an empty text, so the fields
        // after it keep their position.
        if (field.type == FieldType::Int)
            request.int32(JsonToInt(*root, field.member));
        else
            request.string(JsonToString(*root, field.member));
    }
    if (toRoom)
        request.sendToTable();
    else
        request.sendToHall();
    return EncodeResult::Sent;
}

std::string DecodeProtocol(icBnetPacket* packet)
{
    Reader in(*packet);
    switch (static_cast<Command>(packet->GetCmdType())) {
    case Command::FeatureSwitches: return compactJson(DecodeProtocol_kaiGuanInfo(in));
    case Command::RoomFees: return compactJson(DecodeProtocol_taxinfo(in));
    default: return {};
    }
}

void protocol::sendJsonToHall(Command command, JsonMembers members)
{
    // A command without a row in kEncodings is not sent, and the result that tells so is dropped
    // here.
    EncodeProtocol(describe(command, members), false);
}

void protocol::sendJsonToTable(Command command)
{
    EncodeProtocol(describe(command, {}), true);
}
