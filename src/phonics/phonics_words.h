// The five words of each letter phonics board, the things its pictures show. Header only, so that the
// asset generator draws and speaks the very words the board says when its pictures are touched.
//   std::string_view word = phonics::kPhonicsWords[whichNumber - 1][k - 1];  // picture k of the letter
#pragma once

#include <array>
#include <string_view>

namespace phonics {

// Five things per letter that start with it (X: that hold its sound); the letter's tracing reward first.
inline constexpr std::array<std::array<std::string_view, 5>, 26> kPhonicsWords{{
    {"Apple", "Ant", "Airplane", "Avocado", "Anchor"},
    {"Ball", "Balloon", "Banana", "Bee", "Bus"},
    {"Cat", "Cake", "Car", "Carrot", "Cow"},
    {"Dog", "Duck", "Drum", "Door", "Dolphin"},
    {"Elephant", "Egg", "Eagle", "Ear", "Eye"},
    {"Fish", "Frog", "Fox", "Flower", "Fries"},
    {"Grapes", "Giraffe", "Goat", "Guitar", "Gift"},
    {"Hen", "Horse", "House", "Hat", "Heart"},
    {"Ice cream", "Igloo", "Iguana", "Island", "Ice"},
    {"Jug", "Jar", "Juice", "Jellyfish", "Jeans"},
    {"Kite", "Key", "Kangaroo", "Koala", "Kiwi"},
    {"Lion", "Lemon", "Leaf", "Ladybug", "Lollipop"},
    {"Monkey", "Moon", "Mouse", "Mango", "Mushroom"},
    {"Nest", "Nose", "Nut", "Noodles", "Needle"},
    {"Orange", "Owl", "Octopus", "Onion", "Otter"},
    {"Peacock", "Pig", "Penguin", "Pizza", "Pencil"},
    {"Queen", "Quail", "Quilt", "Question", "Quill"},
    {"Rabbit", "Rainbow", "Robot", "Rocket", "Rose"},
    {"Ship", "Sun", "Star", "Snake", "Snail"},
    {"Tiger", "Tree", "Train", "Turtle", "Tomato"},
    {"Umbrella", "Unicorn", "UFO", "Uniform", "Utensils"},
    {"Van", "Violin", "Volcano", "Vase", "Vest"},
    {"Watch", "Whale", "Watermelon", "Worm", "Wolf"},
    {"Xylophone", "X-ray", "Box", "Fox", "Six"},
    {"Yak", "Yo-yo", "Yarn", "Yacht", "Yam"},
    {"Zebra", "Zero", "Zucchini", "Zipper", "Zigzag"},
}};

}  // namespace phonics
