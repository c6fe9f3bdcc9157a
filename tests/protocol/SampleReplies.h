/*
 * Builds the sample messages for tests that feed whole or shortened bodies to the game. Each entry
 * pairs a command number with a Body, whose chained calls append fields in wire order. The
 * truncation tests walk this list and cut every body at each length from zero to its full size, so
 * an empty body is still sent once and the last cut is always the complete message. Values within
 * a body must agree, because earlier fields decide how many later ones are read: 4369 opens with
 * phase 3 and therefore carries three board cards, and its player count of 1 is matched by one
 * seated player.
 */
#pragma once

#include "tests/protocol/Body.h"

#include <utility>
#include <vector>

/// A full example of every reply and push. Those that close a link or leave the scene come last.
inline std::vector<std::pair<unsigned, Body>> everyReply()
{
    // Common opening of the plain result replies: the number 0, then a text. Some commands send it
    // unchanged, others add fields behind it. The builder calls append to the object they are
    // called on, so an extension has to start from a copy, as in Body(result).i(60), which gives
    // 0, "ok", 60 and leaves this one as it was for the entries after it.
    const Body result = Body().i(0).s("ok");
    // Shared by 1119 and 1130, which have the same layout. Being built on the result, it reads 0,
    // "ok", 1, 9000, 30. A field added here changes both replies, so one that belongs to a single
    // command should go into that command's entry.
    const Body recharge = Body(result).i(1).l(9000).l(30);
    // Common opening of 4367 and 4386, which differ in what follows the final 4. The first adds
    // one number and ends 4, 5; the second puts three h fields in between and ends 4, 1, 2, 3, 5.
    // Cuts inside this part therefore exercise both commands at the same offsets.
    const Body entered = Body().i(1).i(2).i(3).s("Ann").l(4);
    return {
        {7, Body()},
        {257, Body().s("echo")},
        {274, Body().i(1).i(702).i(0).s("Ann").s("token").i(0).s("").l(9000).l(30)},
        {288, Body()},
        {289, result},
        {290, result},
        {296, Body(result).i(60)},
        {306, Body()},
        {307, Body().s("1#0#1")},
        {1106, Body()},
        {1115, Body()},
        {1117, result},
        {1118, Body().i(1)},
        {1119, recharge},
        {1121, Body().b(1).s("account").s("name")},
        {1122, Body().i(1).i(1).i(2).i(3).i(4).i(5).i(6)},
        {1125, Body()},
        {1129, Body(result).s("").s("code").i(3)},
        {1130, recharge},
        {1305, Body().i(1).i(1).i(2).i(30).s("$1").s("today")},
        {1314, Body().s(R"({"payurl": ""})")},
        {1315, Body().b(0).l(5).s("")},
        {1316, Body().s(R"({"line": "a"})")},
        {1576, Body().b(0).i(1).i(5000)},
        {1577, Body().l(9000)},
        {1584, Body().b(0)},
        {1585, Body().h(3).h(1).h(1).i(1).h(1).i(10).s("")},
        {1586, Body().h(0).b(1).i(2).h(1).i(20).s("").l(9000)},
        {2050, Body().i(6619).s("notes").b(0).s("").s("")},
        {2051, Body().i(1).i(1).i(2).h(3).i(4).i(5).i(6).i(7).i(8).i(9)},
        {2052, Body().i(1).i(10).i(7)},
        {2053, Body().i(1).s("id").i(1).i(2).s("$1").s("a").i(3).s("b")},
        {2054, Body().h(0).s("me").l(9).i(4).b(0).i(1).i(7).l(5).s("N").i(2).s("").b(0).i(1).b(0).s("").i(80).i(6)},
        {2055, Body().i(1).i(2).i(3).i(4).i(5)},
        {2056, Body().i(3).i(1).i(3).s("Italy").i(1)},
        {2057, Body().h(1).s("one").s("two")},
        {2064, Body().h(1).h(1).i(100).b(1).i(1)},
        {2065, Body().i(0).i(100).l(9000)},
        {2066, Body().h(0).b(0).i(1).s(R"({"price": 1})")},
        {2067, Body().i(1).i(1).i(2).i(50).s("5%")},
        {4101, Body().h(0).i(3)},
        {4102, Body().h(1).i(1).i(50)},
        {4103, Body().i(1).i(500).l(9000).h(1).b(0).i(5)},
        {4365, Body().i(0).i(0)},
        {4366, Body().i(1).i(702).s("Ann")},
        {4367, Body(entered).i(5)},
        {4386, Body(entered).h(1).h(2).h(3).i(5)},
        {4368, Body().i(10).i(200).i(4000).s("Table").i(15).b(5).i(1)},
        {4369, Body()
                   .b(3)
                   .i(1)
                   .b(2)
                   .b(1)
                   .b(0)
                   .i(50)
                   .h(0x102)
                   .h(0x203)
                   .h(0x304)
                   .h(3)
                   .i(20)
                   .i(40)
                   .i(900)
                   .i(11)
                   .raw(seatedPlayer(3).bytes)
                   .i(20)
                   .b(1)
                   .h(4)},
        {4370, seatedPlayer(4)},
        {4371, Body().i(2)},
        {4372, Body().b(2).s("Ann").i(800).h(7)},
        {4414, Body().b(2).b(2).i(702).b(1).h(3).h(0x40e).h(0x30e)},
        {4374, Body().b(1).i(2).b(2).b(2).b(2).i(790).i(10).l(9000).h(6).b(3).i(780).i(20).l(9000).h(5)},
        {4375, Body().b(2).h(0x40e).h(0x30e)},
        {4380, Body().b(2).i(10).i(40).i(800)},
        {4379, Body().b(2).b(3).i(10).i(780).i(20).l(9000)},
        {4382, Body().b(2).b(1).i(40).i(10)},
        {4376, Body().h(0x102).h(0x203).h(0x304)},
        {4377, Body().h(0x409)},
        {4378, Body().h(0x10b)},
        {4384, Body().b(1).b(3).h(0x105).h(0x205)},
        {4383,
         Body().b(0).i(40).b(2).b(1).b(2).i(820).h(0x40e).h(0x30e).b(3).h(0x40e).h(0x30e).h(0x10b).h(0x409).h(0x304)},
        {4385, Body()},
        {4417, Body().b(3).b(2).h(0x105).h(0x205)},
        {4097, Body().i(703).s("hello").i(-1)},
        {4389, Body().i(1).i(703).s("Ann").s("hello")},
        {4396, Body().b(3).i(703).i(10).i(770)},
        {4397, Body().b(1).b(3).i(1).i(2).i(760)},
        {4412, Body().b(3).i(1).b(2)},
        {4413, Body().i(4).i(100).l(9000)},
        {4418, Body().i(1).i(703).i(2).i(3).i(4).i(5).i(6)},
        {4419, Body().b(0).b(1).i(60).i(100).i(0).l(9000)},
        {4373, Body().b(3).s("Ann").l(9000)},
        {4398, Body().i(703).s("Ann")},
        {275, Body().i(1).s("").s("127.0.0.1").i(1)},
        {291, result},
        {293, result},
        {2048, Body(result).s("127.0.0.1").i(1)},
        {4409, Body().i(1).s("gone")},
        {272, result},
        {1025, Body().i(0).s("127.0.0.1").i(1)},
        {295, Body().i(799).s("")},
    };
}
