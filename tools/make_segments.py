#!/usr/bin/env python3
"""Writes every level's track pieces: content/templates/Segment_*.json (the twelve segments the
spawner streams per level, four per difficulty), the shared pickups and targets, and
content/templates/GasStation.json (the forecourt placed at a checkpoint). Level 1's segments are
authored below (SEGMENTS); a later level's are laid out by `laid_out_segment` from its Streets
entry in tools/level_content.py. Every segment then gets the same finishing touches (bridges,
pickups, track pieces, targets). Run from anywhere:
    python3 tools/make_segments.py [--out-root DIR]
DIR defaults to the repository root; the files go under DIR at their usual paths."""
import argparse
import copy
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import level_content  # noqa: E402
from content_files import write_template  # noqa: E402

SEGMENTS = {
    'Segment_Easy_1': (['Main street: bumps and two gentle ramps, no gaps.', 'Length 300: the "Segment" trigger spans x 0..300; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Easy_1', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [300, 110], 'offset': [150.0, 40]},
            {'type': 'SpriteRenderer', 'size': [300, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [165, 1.5]},
                {'name': 'Spawn5', 'position': [210, 1.5]},
                {'name': 'Spawn6', 'position': [255, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [300, 0.6], 'offset': [150.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [300, 13.4], 'offset': [150.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [120, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile8', 'position': [140, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile9', 'position': [160, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile10', 'position': [180, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile11', 'position': [200, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile12', 'position': [220, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile13', 'position': [240, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile14', 'position': [260, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile15', 'position': [280, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_1', 'position': [40, 0.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_2', 'position': [95, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_3', 'position': [150, 0.0]},
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_4', 'position': [205, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_5', 'position': [262, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Lamp1', 'position': [10, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp2', 'position': [50, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [90, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [130, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [170, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [210, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [250, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [290, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Hydrant9', 'position': [70, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/hydrant.svg', 'size': [1.4, 1.7], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Trash10', 'position': [130, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Billboard11', 'position': [180, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/billboard.svg', 'size': [12, 9], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Cone12', 'position': [240, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Easy_2': (['Roadworks: cones and rubble, a board over a first small hole.', 'Length 310: the "Segment" trigger spans x 0..310; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Easy_2', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [310, 110], 'offset': [155.0, 40]},
            {'type': 'SpriteRenderer', 'size': [310, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [165, 1.5]},
                {'name': 'Spawn5', 'position': [210, 1.5]},
                {'name': 'Spawn6', 'position': [255, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [140, 0.6], 'offset': [70.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [140, 13.4], 'offset': [70.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [120, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [17.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [137, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [147, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [163, 0.6], 'offset': [81.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [163, 13.4], 'offset': [81.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [103, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [123, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile8', 'position': [143, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [137, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [13, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [143.5, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [7.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_1', 'position': [50, 0.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_2', 'position': [128, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_3', 'position': [200, 0.0]},
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_4', 'position': [255, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [134, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp2', 'position': [20, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [60, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [100, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [180, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [220, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [260, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [300, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Cone9', 'position': [100, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Cone10', 'position': [110, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Trash11', 'position': [180, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Hydrant12', 'position': [230, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/hydrant.svg', 'size': [1.4, 1.7], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Easy_3': (['Junk lane: a car wreck to fly off and a crate stack.', 'Length 300: the "Segment" trigger spans x 0..300; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Easy_3', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [300, 110], 'offset': [150.0, 40]},
            {'type': 'SpriteRenderer', 'size': [300, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [165, 1.5]},
                {'name': 'Spawn5', 'position': [210, 1.5]},
                {'name': 'Spawn6', 'position': [255, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [300, 0.6], 'offset': [150.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [300, 13.4], 'offset': [150.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [120, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile8', 'position': [140, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile9', 'position': [160, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile10', 'position': [180, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile11', 'position': [200, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile12', 'position': [220, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile13', 'position': [240, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile14', 'position': [260, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile15', 'position': [280, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_1', 'position': [35, 0.0]},
                {'template': 'Ramp_CarWreck', 'name': 'Ramp_CarWreck_2', 'position': [80, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_3', 'position': [150, 0.0]},
                {'template': 'Ramp_Crates', 'name': 'Ramp_Crates_4', 'position': [205, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_5', 'position': [270, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Lamp1', 'position': [15, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp2', 'position': [60, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [105, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [150, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [195, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [240, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [285, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Billboard8', 'position': [120, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/billboard.svg', 'size': [12, 9], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Trash9', 'position': [175, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Hydrant10', 'position': [250, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/hydrant.svg', 'size': [1.4, 1.7], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Easy_4': (['Crossing: two kickers, then a ramp over a narrow gap.', 'Length 320: the "Segment" trigger spans x 0..320; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Easy_4', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [320, 110], 'offset': [160.0, 40]},
            {'type': 'SpriteRenderer', 'size': [320, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [165, 1.5]},
                {'name': 'Spawn5', 'position': [255, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [200, 0.6], 'offset': [100.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [200, 13.4], 'offset': [100.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [120, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile8', 'position': [140, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile9', 'position': [160, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile10', 'position': [180, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [17.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [197, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [209, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [111, 0.6], 'offset': [55.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [111, 13.4], 'offset': [55.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [103, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [8.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [197, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [15, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [204.5, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [9.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_1', 'position': [45, 0.0]},
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_2', 'position': [110, 0.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_3', 'position': [188, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_4', 'position': [260, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [194, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp2', 'position': [5, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [45, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [85, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [125, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [165, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [245, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [285, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Hydrant9', 'position': [80, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/hydrant.svg', 'size': [1.4, 1.7], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Cone10', 'position': [150, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Trash11', 'position': [290, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Medium_1': (['Broken bridge: a board ramp over a wide gap, then a hole to jump without help.', 'Length 320: the "Segment" trigger spans x 0..320; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Medium_1', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [320, 110], 'offset': [160.0, 40]},
            {'type': 'SpriteRenderer', 'size': [320, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [165, 1.5]},
                {'name': 'Spawn4', 'position': [210, 1.5]},
                {'name': 'Spawn5', 'position': [255, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [110, 0.6], 'offset': [55.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [110, 13.4], 'offset': [55.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [7.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [107, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [124, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [96, 0.6], 'offset': [48.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [96, 13.4], 'offset': [48.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [10.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [93, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block3', 'tag': 'Ground', 'layer': 'Ground', 'position': [232, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [88, 0.6], 'offset': [44.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [88, 13.4], 'offset': [44.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [5.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [107, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [20, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [117.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [14.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit2', 'position': [217, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [18, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone2', 'layer': 'Trigger', 'position': [226.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [12.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_1', 'position': [40, 0.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_2', 'position': [98, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_3', 'position': [170, 0.0]},
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_4', 'position': [280, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [104, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier2', 'position': [214, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [10, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [50, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [90, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [130, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [170, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [210, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp9', 'position': [250, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp10', 'position': [290, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Cone11', 'position': [70, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Trash12', 'position': [160, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Medium_2': (['Overpass: a wreck up onto a raised deck, the street open below, a gap after it.', 'Length 330: the "Segment" trigger spans x 0..330; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Medium_2', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [330, 110], 'offset': [165.0, 40]},
            {'type': 'SpriteRenderer', 'size': [330, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [165, 1.5]},
                {'name': 'Spawn5', 'position': [210, 1.5]},
                {'name': 'Spawn6', 'position': [255, 1.5]},
                {'name': 'Spawn7', 'position': [300, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [230, 0.6], 'offset': [115.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [230, 13.4], 'offset': [115.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [120, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile8', 'position': [140, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile9', 'position': [160, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile10', 'position': [180, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile11', 'position': [200, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile12', 'position': [220, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [7.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [227, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [244, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [86, 0.6], 'offset': [43.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [86, 13.4], 'offset': [43.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [3.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [227, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [20, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [237.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [14.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Ramp_CarWreck', 'name': 'Ramp_CarWreck_1', 'position': [60, 0.0]},
                {'template': 'Platform_Overpass', 'name': 'Platform_Overpass_2', 'position': [72, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_3', 'position': [150, 0.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_4', 'position': [217, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_5', 'position': [290, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [224, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp2', 'position': [20, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [70, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [120, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [170, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [220, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [270, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [320, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Billboard9', 'position': [180, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/billboard.svg', 'size': [12, 9], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Hydrant10', 'position': [300, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/hydrant.svg', 'size': [1.4, 1.7], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Medium_3': (['Demolition site: rubble, a kicker over a gap, a crate launch, a bare hole.', 'Length 320: the "Segment" trigger spans x 0..320; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Medium_3', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [320, 110], 'offset': [160.0, 40]},
            {'type': 'SpriteRenderer', 'size': [320, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [165, 1.5]},
                {'name': 'Spawn5', 'position': [210, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [140, 0.6], 'offset': [70.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [140, 13.4], 'offset': [70.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [120, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [17.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [137, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [152, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [98, 0.6], 'offset': [49.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [98, 13.4], 'offset': [49.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [12.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [95, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block3', 'tag': 'Ground', 'layer': 'Ground', 'position': [261, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [59, 0.6], 'offset': [29.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [59, 13.4], 'offset': [29.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [16.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [137, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [18, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [146.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [12.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit2', 'position': [247, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [17, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone2', 'layer': 'Trigger', 'position': [255.5, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [11.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_1', 'position': [30, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_2', 'position': [75, 0.0]},
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_3', 'position': [134, 0.0]},
                {'template': 'Ramp_Crates', 'name': 'Ramp_Crates_4', 'position': [200, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_5', 'position': [290, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [134, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier2', 'position': [244, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [10, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [50, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [90, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [130, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [170, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [210, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp9', 'position': [290, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Cone10', 'position': [100, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Cone11', 'position': [185, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Medium_4': (['Pile-up: a wreck over a wide gap onto a raised plaza, then a board over a narrow one.', 'Length 330: the "Segment" trigger spans x 0..330; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Medium_4', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [330, 110], 'offset': [165.0, 40]},
            {'type': 'SpriteRenderer', 'size': [330, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [165, 2.5]},
                {'name': 'Spawn4', 'position': [300, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [120, 0.6], 'offset': [60.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [120, 13.4], 'offset': [60.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [17.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [117, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [136, 1.0], 'components': [
                    {'type': 'BoxCollider', 'size': [64, 0.6], 'offset': [32.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [64, 13.4], 'offset': [32.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [18.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [61, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block3', 'tag': 'Ground', 'layer': 'Ground', 'position': [214, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [36, 0.6], 'offset': [18.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [36, 13.4], 'offset': [18.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [10.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [33, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block4', 'tag': 'Ground', 'layer': 'Ground', 'position': [262, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [68, 0.6], 'offset': [34.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [68, 13.4], 'offset': [34.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [5.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [117, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [22, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [128.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [16.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit2', 'position': [197, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [20, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone2', 'layer': 'Trigger', 'position': [207.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [14.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit3', 'position': [247, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [18, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone3', 'layer': 'Trigger', 'position': [256.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [12.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Ramp_CarWreck', 'name': 'Ramp_CarWreck_1', 'position': [106, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_2', 'position': [180, 1.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_3', 'position': [238, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_4', 'position': [295, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [114, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier2', 'position': [244, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [15, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [55, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [95, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [175, 1.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [295, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Trash8', 'position': [60, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Hydrant9', 'position': [230, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/hydrant.svg', 'size': [1.4, 1.7], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Hard_1': (['Collapsed avenue: crate launch over a very wide gap, a bare jump up onto a raised block.', 'Length 340: the "Segment" trigger spans x 0..340; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Hard_1', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [340, 110], 'offset': [170.0, 40]},
            {'type': 'SpriteRenderer', 'size': [340, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [165, 1.5]},
                {'name': 'Spawn4', 'position': [210, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [120, 0.6], 'offset': [60.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [120, 13.4], 'offset': [60.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [17.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [117, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [142, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [98, 0.6], 'offset': [49.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [98, 13.4], 'offset': [49.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [12.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [95, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block3', 'tag': 'Ground', 'layer': 'Ground', 'position': [256, 1.4], 'components': [
                    {'type': 'BoxCollider', 'size': [44, 0.6], 'offset': [22.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [44, 13.4], 'offset': [22.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [18.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [41, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block4', 'tag': 'Ground', 'layer': 'Ground', 'position': [314, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [26, 0.6], 'offset': [13.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [26, 13.4], 'offset': [13.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [3.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [117, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [28, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [131.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [22.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit2', 'position': [237, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [22, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone2', 'layer': 'Trigger', 'position': [248.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [16.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit3', 'position': [297, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [20, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone3', 'layer': 'Trigger', 'position': [307.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [14.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Ramp_Crates', 'name': 'Ramp_Crates_1', 'position': [102, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_2', 'position': [180, 0.0]},
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_3', 'position': [325, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [114, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier2', 'position': [234, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [10, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [50, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [90, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [170, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [210, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [290, 1.45], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp9', 'position': [330, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Cone10', 'position': [60, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Hard_2': (['Skyway: the street under the overpass falls away; take the deck or jump.', 'Length 350: the "Segment" trigger spans x 0..350; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Hard_2', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [350, 110], 'offset': [175.0, 40]},
            {'type': 'SpriteRenderer', 'size': [350, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [165, 1.5]},
                {'name': 'Spawn4', 'position': [210, 1.5]},
                {'name': 'Spawn5', 'position': [300, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [110, 0.6], 'offset': [55.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [110, 13.4], 'offset': [55.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [7.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [107, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [134, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [116, 0.6], 'offset': [58.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [116, 13.4], 'offset': [58.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [103, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [10.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [113, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block3', 'tag': 'Ground', 'layer': 'Ground', 'position': [266, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [84, 0.6], 'offset': [42.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [84, 13.4], 'offset': [42.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [1.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [107, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [30, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [122.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [24.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit2', 'position': [247, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [22, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone2', 'layer': 'Trigger', 'position': [258.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [16.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Ramp_CarWreck', 'name': 'Ramp_CarWreck_1', 'position': [70, 0.0]},
                {'template': 'Platform_Overpass', 'name': 'Platform_Overpass_2', 'position': [82, 0.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_3', 'position': [180, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_4', 'position': [300, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [104, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier2', 'position': [244, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp3', 'position': [20, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp4', 'position': [70, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [170, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [220, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [270, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [320, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Billboard9', 'position': [200, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/billboard.svg', 'size': [12, 9], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Hard_3': (['Hopscotch: four holes in a row, two of them with nothing to launch from.', 'Length 340: the "Segment" trigger spans x 0..340; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Hard_3', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [340, 110], 'offset': [170.0, 40]},
            {'type': 'SpriteRenderer', 'size': [340, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [210, 1.5]},
                {'name': 'Spawn5', 'position': [255, 2.7]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [90, 0.6], 'offset': [45.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [90, 13.4], 'offset': [45.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [7.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [87, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [108, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [62, 0.6], 'offset': [31.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [62, 13.4], 'offset': [31.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [16.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [59, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block3', 'tag': 'Ground', 'layer': 'Ground', 'position': [186, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [49, 0.6], 'offset': [24.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [49, 13.4], 'offset': [24.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [3.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [46, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block4', 'tag': 'Ground', 'layer': 'Ground', 'position': [249, 1.2], 'components': [
                    {'type': 'BoxCollider', 'size': [41, 0.6], 'offset': [20.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [41, 13.4], 'offset': [20.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [15.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [38, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block5', 'tag': 'Ground', 'layer': 'Ground', 'position': [306, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [34, 0.6], 'offset': [17.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [34, 13.4], 'offset': [17.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [11.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [87, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [24, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [99.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [18.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit2', 'position': [167, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [22, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone2', 'layer': 'Trigger', 'position': [178.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [16.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit3', 'position': [232, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [20, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone3', 'layer': 'Trigger', 'position': [242.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [14.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit4', 'position': [287, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [22, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone4', 'layer': 'Trigger', 'position': [298.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [16.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Ramp_Kicker', 'name': 'Ramp_Kicker_1', 'position': [84, 0.0]},
                {'template': 'Ramp_Plank', 'name': 'Ramp_Plank_2', 'position': [222, 0.0]},
                {'template': 'Bump_Speed', 'name': 'Bump_Speed_3', 'position': [325, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [84, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier2', 'position': [164, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier3', 'position': [229, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier4', 'position': [284, 1.25], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [10, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [50, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [130, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [210, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp9', 'position': [330, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Trash10', 'position': [40, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'Segment_Hard_4': (['Junk canyon: a wreck over the widest gap, rubble, a crate launch, a bare hole up a step.', 'Length 350: the "Segment" trigger spans x 0..350; the street surface is y 0 at both ends, so', 'segments join end to end. The first child holds the enemy spawn points.'],
        {'name': 'Segment_Hard_4', 'tag': 'Segment', 'layer': 'Trigger', 'components': [
            {'type': 'BoxCollider', 'isTrigger': True, 'size': [350, 110], 'offset': [175.0, 40]},
            {'type': 'SpriteRenderer', 'size': [350, 30], 'pivot': [0, 0.5]},
            {'type': 'SegmentHandler'},
            {'type': 'SegmentDestroyer', 'TimeToDestroy': 5},
          ], 'children': [
            {'name': 'EnemySpawns', 'children': [
                {'name': 'Spawn1', 'position': [30, 1.5]},
                {'name': 'Spawn2', 'position': [75, 1.5]},
                {'name': 'Spawn3', 'position': [120, 1.5]},
                {'name': 'Spawn4', 'position': [165, 1.5]},
                {'name': 'Spawn5', 'position': [210, 1.5]},
              ]},
            {'name': 'Street', 'children': [
                {'name': 'Block1', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [130, 0.6], 'offset': [65.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [130, 13.4], 'offset': [65.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [0, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [20, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [40, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [60, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [80, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile6', 'position': [100, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile7', 'position': [120, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [7.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndRight', 'position': [127, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block2', 'tag': 'Ground', 'layer': 'Ground', 'position': [156, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [89, 0.6], 'offset': [44.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [89, 13.4], 'offset': [44.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile3', 'position': [43, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile4', 'position': [63, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile5', 'position': [83, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [3.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [86, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block3', 'tag': 'Ground', 'layer': 'Ground', 'position': [265, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [35, 0.6], 'offset': [17.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [35, 13.4], 'offset': [17.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'Tile2', 'position': [23, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [9.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [32, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block4', 'tag': 'Ground', 'layer': 'Ground', 'position': [313, 1.0], 'components': [
                    {'type': 'BoxCollider', 'size': [20, 0.6], 'offset': [10.0, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [20, 13.4], 'offset': [10.0, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [14.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                    {'name': 'EndRight', 'position': [17, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                      ]},
                  ]},
                {'name': 'Block5', 'tag': 'Ground', 'layer': 'Ground', 'position': [343, 0.0], 'components': [
                    {'type': 'BoxCollider', 'size': [7, 0.6], 'offset': [3.5, -0.3], 'friction': 0.5},
                    {'type': 'BoxCollider', 'size': [7, 13.4], 'offset': [3.5, -7.3], 'friction': 0},
                  ], 'children': [
                    {'name': 'Tile1', 'position': [3, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [4.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                      ]},
                    {'name': 'EndLeft', 'position': [-0.4, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1], 'flipX': True},
                      ]},
                  ]},
                {'name': 'Pit1', 'position': [127, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [32, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone1', 'layer': 'Trigger', 'position': [143.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [26.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit2', 'position': [242, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [26, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone2', 'layer': 'Trigger', 'position': [255.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [20.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit3', 'position': [297, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [19, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone3', 'layer': 'Trigger', 'position': [306.5, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [13.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
                {'name': 'Pit4', 'position': [330, 0.0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/pit.svg', 'size': [16, 14], 'sortingLayer': 'Terrain', 'orderInLayer': -1, 'pivot': [0, 1]},
                  ]},
                {'name': 'KillZone4', 'layer': 'Trigger', 'position': [338.0, -8.5], 'components': [
                    {'type': 'BoxCollider', 'isTrigger': True, 'size': [10.5, 15]},
                    {'type': 'DeadZone'},
                  ]},
              ]},
            {'name': 'Obstacles', 'children': [
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_1', 'position': [40, 0.0]},
                {'template': 'Ramp_CarWreck', 'name': 'Ramp_CarWreck_2', 'position': [118, 0.0]},
                {'template': 'Bump_Rubble', 'name': 'Bump_Rubble_3', 'position': [180, 0.0]},
                {'template': 'Ramp_Crates', 'name': 'Ramp_Crates_4', 'position': [228, 0.0]},
              ]},
            {'name': 'Scenery', 'children': [
                {'name': 'Barrier1', 'position': [124, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier2', 'position': [239, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier3', 'position': [294, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Barrier4', 'position': [327, 1.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Lamp5', 'position': [15, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp6', 'position': [55, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp7', 'position': [95, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp8', 'position': [175, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp9', 'position': [215, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Lamp10', 'position': [295, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
                  ]},
                {'name': 'Hydrant11', 'position': [90, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/hydrant.svg', 'size': [1.4, 1.7], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
                {'name': 'Cone12', 'position': [275, 0.05], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'city/cone.svg', 'size': [1.5, 1.86], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
                  ]},
              ]},
          ]}),
    'GasStation': (['The gas station the spawner places at a checkpoint: a forecourt 66 long (origin at its left end', 'on the street surface), pumps under a canopy, the shop, a price sign. Driving into "Entry"', '(a zone over the forecourt from the pumps to the end wall, up to the canopy) calls the', "level controller's ReachGasStation; a tall, smooth invisible wall ends the road."],
        {'name': 'GasStation', 'children': [
            {'name': 'Forecourt', 'tag': 'Ground', 'layer': 'Ground', 'position': [0, 0], 'components': [
                {'type': 'BoxCollider', 'size': [66, 0.6], 'offset': [33.0, -0.3], 'friction': 0.5},
                {'type': 'BoxCollider', 'size': [66, 13.4], 'offset': [33.0, -7.3], 'friction': 0},
              ], 'children': [
                {'name': 'Tile1', 'position': [0, 0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                  ]},
                {'name': 'Tile2', 'position': [20, 0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                  ]},
                {'name': 'Tile3', 'position': [40, 0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/ground_tile_b.svg', 'size': [20.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                  ]},
                {'name': 'Tile4', 'position': [60, 0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/ground_half.svg', 'size': [3.02, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 0, 'pivot': [0, 1]},
                  ]},
                {'name': 'EndRight', 'position': [63, 0], 'components': [
                    {'type': 'SpriteRenderer', 'sprite': 'world/ground_end.svg', 'size': [3.42, 14], 'sortingLayer': 'Terrain', 'orderInLayer': 1, 'pivot': [0, 1]},
                  ]},
              ]},
            {'name': 'End', 'tag': 'Ground', 'layer': 'Ground', 'position': [65, 0], 'components': [
                {'type': 'BoxCollider', 'size': [2, 80], 'offset': [0, 40]},
              ]},
            {'name': 'Sign', 'position': [8, 0], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'world/gas_sign.svg', 'size': [5.2, 13], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
              ]},
            {'name': 'Shop', 'position': [46, 0], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'world/gas_shop.svg', 'size': [18, 8], 'sortingLayer': 'Default', 'orderInLayer': -2, 'pivot': [0, 0]},
              ]},
            {'name': 'PillarBack', 'position': [20.5, 0], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'world/gas_pillar.svg', 'size': [1.2, 7], 'sortingLayer': 'Default', 'orderInLayer': -1, 'pivot': [0.5, 0]},
              ]},
            {'name': 'PillarFront', 'position': [42.5, 0], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'world/gas_pillar.svg', 'size': [1.2, 7], 'sortingLayer': 'Default', 'orderInLayer': -1, 'pivot': [0.5, 0]},
              ]},
            {'name': 'Canopy', 'position': [17.5, 6.8], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'world/gas_canopy.svg', 'size': [28, 3.2], 'sortingLayer': 'Default', 'orderInLayer': 1, 'pivot': [0, 0]},
              ]},
            {'name': 'Pump1', 'position': [27, 0], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'world/gas_pump.svg', 'size': [1.7, 3], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
              ]},
            {'name': 'Pump2', 'position': [36, 0], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'world/gas_pump.svg', 'size': [1.7, 3], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
              ]},
            {'name': 'Barrier', 'position': [62, 0.05], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'city/barrier.svg', 'size': [4.2, 2.5], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.5, 0]},
              ]},
            {'name': 'Lamp', 'position': [14, 0.05], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'city/streetlamp.svg', 'size': [2.6, 7.0], 'sortingLayer': 'Default', 'orderInLayer': 0, 'pivot': [0.45, 0]},
              ]},
            {'name': 'Trash', 'position': [50, 0.05], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'city/trash.svg', 'size': [2.8, 1.72], 'sortingLayer': 'Default', 'orderInLayer': 1, 'pivot': [0.5, 0]},
              ]},
            {'name': 'Entry', 'layer': 'Trigger', 'position': [31.5, 0], 'components': [
                {'type': 'BoxCollider', 'isTrigger': True, 'size': [4, 90], 'offset': [0, 40]},
                {'type': 'GasStation'},
              ]},
          ]}),
}


def child(entity, name):
    for c in entity.get("children", []):
        if c["name"] == name:
            return c
    raise KeyError("%s has no child %s" % (entity["name"], name))


def round2(v):
    return round(v, 4)


def bridge_pits(doc, tint=None):
    """Every pit gets a bridge the road to a gas station lays over it: a piece of street from
    the end of the block before the gap to the start of the block after it (rising or falling
    with them), inactive until StationApproach lays it."""
    street = child(doc, "Street")
    blocks = []
    for b in street["children"]:
        if b["name"].startswith("Block"):
            blocks.append((b["position"][0], b["position"][0] + b["components"][0]["size"][0], b["position"][1]))
    for pit in street["children"]:
        if not pit["name"].startswith("Pit"):
            continue
        number = pit["name"][3:]
        px, py = pit["position"]
        width = pit["components"][0]["size"][0]
        before = max((b for b in blocks if b[1] <= px + width), key=lambda b: b[1])
        after = min((b for b in blocks if b[0] >= px), key=lambda b: b[0])
        x0, y0, x1, y1 = before[1], before[2], after[0], after[2]
        length = math.hypot(x1 - x0, y1 - y0)
        tilt = math.degrees(math.atan2(y1 - y0, x1 - x0))
        bridge = {"name": "Bridge", "tag": "Ground", "layer": "Ground", "active": False,
                  "position": [round2(x0 - px), round2(y0 - py)]}
        if abs(tilt) > 1e-6:
            bridge["rotation"] = round2(tilt)
        bridge["components"] = [
            {"type": "BoxCollider", "size": [round2(length + 0.6), 0.6], "offset": [round2(length / 2), -0.3],
             "friction": 0.5},
            {"type": "BoxCollider", "size": [round2(length + 0.6), 13.4], "offset": [round2(length / 2), -7.3],
             "friction": 0}]
        # Over the block ends' caps, so the street looks whole.
        art = {"type": "SpriteRenderer", "sprite": "world/ground_tile.svg", "size": [round2(length + 0.84), 14],
               "sortingLayer": "Terrain", "orderInLayer": 2, "pivot": [0, 1]}
        if tint:
            art["color"] = tint
        bridge["children"] = [{"name": "Art", "position": [-0.42, 0], "components": [art]}]
        pit["components"].append({"type": "StationApproach", "bridge": "Bridge", "killZone": "../KillZone" + number,
                                  "length": round2(length)})
        pit.setdefault("children", []).append(bridge)
    return doc


def gas_station(doc):
    """The station is reached on the ground: its entry is a zone over the forecourt from the
    pumps to the end wall, up to the canopy, and the wall is too tall to fly over and too smooth
    to cling to, so a tank that comes in flying slides down it; the station waits for it to be
    down (or at rest, or three seconds in the zone: one perched on its tail between the front
    pillar and the wall, jumping, is neither). The canopy sits low enough for the level camera
    to show it whole over a tank at the pumps."""
    entry = child(doc, "Entry")
    entry["position"] = [29.5, 0]
    entry["components"][0].update({"size": [35, 7], "offset": [17.5, 3.5]})
    wall = child(doc, "End")
    wall["components"][0].update({"size": [2, 160], "offset": [0, 80], "friction": 0})
    for pillar in ("PillarBack", "PillarFront"):
        child(doc, pillar)["components"][0]["size"] = [1.2, 5.6]
    child(doc, "Canopy")["position"] = [17.5, 5.4]
    return doc


# ---------------------------------------------------------------------------------------------
# Pickups and track pieces. Each segment gets two groups of its own, "Pickups" (coins, fuel cans,
# health) and "TrackPieces" (ring loops, one-way ledges, portal re-arm zones), placed from the
# segment's street: the blocks, the pits and the obstacles already in it.

COIN_Y = 1.1          # a coin line at this height over the street is taken by driving through it
COIN_STEP = 2.4
ARC_APEX = 5.0        # the top of a jump arc over a pit, above the street
BIG_COIN_Y = 9.0      # a big coin for a high jump or a flip over a gap
RING_RADIUS = 6.0     # the vehicle's path round a ring loop
RING_DRIFT = 3.0      # a loop comes down this much further on than it went up
RING_RUN_IN = 4.0     # street ridden before the loop rises, and after it comes down
RING_SECONDS = 2.2
VEHICLE_AXLE = 0.35   # the vehicle's origin over the street while it drives

PICKUP_TEMPLATES = {}


def pickup_template(name, header, doc):
    PICKUP_TEMPLATES[name] = (header, doc)


def pickup_badge(size):
    """The ring that marks a pickup when the player asks for shape cues (level/ShapeCues.h)."""
    return {"type": "ShapeBadge", "shape": "pickup", "size": round(size * 1.5, 2), "art": "Sprite"}


def coin_doc(name, sprite, size, amount, kind, radius):
    return {"name": name, "tag": "Coin", "layer": "Pickup", "components": [
        {"type": "CircleCollider", "isTrigger": True, "radius": radius},
        {"type": "CoinCollisionHandler", "AmountOfCoin": amount, "kind": kind, "CoinSprite": "Sprite",
         "TwinkleFX": "Twinkle"}, pickup_badge(size)],
        "children": [
            {"name": "Sprite", "components": [
                {"type": "SpriteRenderer", "sprite": sprite, "size": [size, size], "sortingLayer": "Props",
                 "orderInLayer": 6}]},
            {"name": "Twinkle", "active": False, "components": [
                {"type": "SpriteRenderer", "sprite": "world/twinkle.svg", "size": [size * 1.8, size * 1.8],
                 "sortingLayer": "Effects", "orderInLayer": 0}]}]}


pickup_template("Pickup_Coin", ["A coin worth 1 (tag \"Coin\"): driving through its trigger zone takes it.",
                                "Origin: its centre."],
                coin_doc("Pickup_Coin", "world/coin.svg", 1.1, 1, "coin", 0.65))
pickup_template("Pickup_CoinBig", ["A big coin worth 10, hung where only a good jump or a flip reaches it.",
                                   "Origin: its centre."],
                coin_doc("Pickup_CoinBig", "world/coin_big.svg", 1.9, 10, "bigCoin", 1.0))
pickup_template("Pickup_FuelCan", ["A fuel can (tag \"Fuel\"): the vehicle takes GameManager.fuelIncrementValue",
                                   "from it and hides it. Origin: its bottom, on the street."],
                {"name": "Pickup_FuelCan", "tag": "Fuel", "layer": "Pickup", "components": [
                    {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 2.0], "offset": [0, 1.0]}, pickup_badge(1.6)],
                 "children": [{"name": "Sprite", "position": [0, 0.05], "components": [
                     {"type": "SpriteRenderer", "sprite": "world/fuel_can.svg", "size": [1.3, 1.6],
                      "sortingLayer": "Props", "orderInLayer": 6, "pivot": [0.5, 0]}]}]})
pickup_template("Pickup_Health", ["A health pickup: gives HPBonus, never above the vehicle's start health.",
                                  "Origin: its bottom, on the street."],
                {"name": "Pickup_Health", "layer": "Pickup", "components": [
                    {"type": "BoxCollider", "isTrigger": True, "size": [1.6, 1.8], "offset": [0, 0.9]},
                    {"type": "PowerupHandler", "HPBonus": 30}, pickup_badge(1.5)],
                 "children": [{"name": "Sprite", "position": [0, 0.1], "components": [
                     {"type": "SpriteRenderer", "sprite": "world/health_pack.svg", "size": [1.5, 1.36],
                      "sortingLayer": "Props", "orderInLayer": 6, "pivot": [0.5, 0]}]}]})


def ring_path():
    """The vehicle's origin round the loop, relative to where it is taken in: a run-in, a circle
    climbing backwards over the top (drifting forward so it never crosses itself), a run-out."""
    pts = [[RING_RUN_IN, 0]]
    cx, cy = RING_RUN_IN, RING_RADIUS
    steps = 12
    for i in range(1, steps + 1):
        t = i / steps
        a = -math.pi / 2 + 2 * math.pi * t
        pts.append([round2(cx + RING_DRIFT * t + RING_RADIUS * math.cos(a)), round2(cy + RING_RADIUS * math.sin(a))])
    pts.append([round2(RING_RUN_IN * 2 + RING_DRIFT), 0])
    return pts


def ring_length():
    return RING_RUN_IN * 2 + RING_DRIFT


pickup_template("Track_RingLoop", [
    "A ring loop standing on the street. Its trigger zone (on the root, at the foot of the loop)",
    "takes the vehicle in; PathHolder's path tween \"Ride\" carries it round and its end event",
    "calls RingTrackBehavior.ExitRingTrack. Origin: the entry, on the street; the loop comes",
    "down %.1f further on." % ring_length()],
    {"name": "Track_RingLoop", "layer": "Trigger", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 2.6], "offset": [0.5, 1.3]},
        {"type": "RingTrackBehavior", "PathHolder": "PathHolder"}],
     "children": [
         {"name": "Art", "position": [round2(RING_RUN_IN + RING_DRIFT / 2), round2(RING_RADIUS + VEHICLE_AXLE)],
          "components": [{"type": "SpriteRenderer", "sprite": "world/ring_loop.svg",
                          "size": [round2((RING_RADIUS + 0.3) / 0.4)] * 2, "sortingLayer": "Midground",
                          "orderInLayer": 0}]},
         {"name": "PathHolder", "position": [0, VEHICLE_AXLE], "components": [
             {"type": "TweenPreset", "tweens": [
                 {"id": "Ride", "kind": "path", "points": ring_path(), "relative": True, "pathType": "catmullRom",
                  "orientToPath": True, "duration": RING_SECONDS, "ease": "linear",
                  "onComplete": [{"target": "..", "component": "RingTrackBehavior", "method": "ExitRingTrack"}]}]}]},
     ]})

pickup_template("Track_OneWayLedge", [
    "A one-way ledge over the street: the vehicle comes up through it from below and lands on it;",
    "a second after a wheel first touches it, it is solid from every side. Origin: its left end."],
    {"name": "Track_OneWayLedge", "tag": "Ground", "layer": "Ground", "components": [
        {"type": "BoxCollider", "size": [18, 0.5], "offset": [9, -0.25], "usedByEffector": True, "friction": 0.5},
        {"type": "PlatformEffector", "surfaceArc": 160},
        {"type": "OneWayTrackBehavior"}],
     "children": [{"name": "Art", "components": [
         {"type": "SpriteRenderer", "sprite": "world/overpass.svg", "size": [18, 1.2], "sortingLayer": "Terrain",
          "orderInLayer": 3, "pivot": [0, 0.6]}]}]})

pickup_template("Track_PortalRearm", [
    "A zone across the street that lets the level's portals open again after a teleport",
    "(ActivePortal; with no controller named it finds the scene's). Origin: on the street."],
    {"name": "Track_PortalRearm", "layer": "Trigger", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [1.0, 30], "offset": [0, 15]},
        {"type": "ActivePortal"}]})


def street_layout(doc):
    """(blocks, pits, obstacles) of a segment: blocks as (x0, x1, y), pits as (x0, x1), obstacles
    as (template, x, y)."""
    street = child(doc, "Street")
    blocks, pits = [], []
    for b in street["children"]:
        if b["name"].startswith("Block"):
            x, y = b["position"]
            blocks.append((x, x + b["components"][0]["size"][0], y))
        elif b["name"].startswith("Pit"):
            px = b["position"][0]
            pits.append((px, px + b["components"][0]["size"][0]))
    obstacles = [(o["template"], o["position"][0], o["position"][1]) for o in child(doc, "Obstacles")["children"]]
    return blocks, pits, obstacles


def free_stretches(blocks, obstacles, keep_clear=9.0, min_length=16.0):
    """Flat street with nothing on it: (x0, x1, y) runs at least min_length long."""
    out = []
    for x0, x1, y in blocks:
        cuts = sorted(ox for _, ox, _ in obstacles if x0 - keep_clear <= ox <= x1 + keep_clear)
        start = x0 + 6
        for c in cuts + [x1 - 6 + keep_clear]:
            end = c - keep_clear
            if end - start >= min_length:
                out.append((start, end, y))
            start = max(start, c + keep_clear + 4)
    return out


def coin(n, x, y, big=False):
    return {"template": "Pickup_CoinBig" if big else "Pickup_Coin", "name": ("BigCoin%d" if big else "Coin%d") % n,
            "position": [round2(x), round2(y)]}


def add_pickups(name, doc, health=None):
    """Coin lines on the free street, coin arcs over every pit (a big coin over the widest ones,
    high, for a good jump or a flip), arcs off the ramps, a fuel can on medium and hard segments
    and a health pickup on hard ones (`health`, when given: how high over the street it hangs, or
    False for none)."""
    blocks, pits, obstacles = street_layout(doc)
    items = []
    n = 0
    hard = "_Hard_" in name
    medium = "_Medium_" in name
    stretches = free_stretches(blocks, obstacles)
    # Lines: up to three per segment, eight coins each.
    for x0, x1, y in stretches[:3]:
        count = min(8, int((x1 - x0) / COIN_STEP))
        mid = (x0 + x1) / 2
        for i in range(count):
            n += 1
            items.append(coin(n, mid + (i - (count - 1) / 2) * COIN_STEP, y + COIN_Y))
    # Arcs over the pits, seven coins from lip to lip, and a big one for the brave.
    for px0, px1 in pits:
        span = px1 - px0 + 8
        for i in range(7):
            t = i / 6
            n += 1
            items.append(coin(n, px0 - 4 + span * t, COIN_Y + ARC_APEX * 4 * t * (1 - t)))
        if px1 - px0 >= 18:
            items.append(coin(len(items) + 1, (px0 + px1) / 2, BIG_COIN_Y + (1.5 if hard else 0), big=True))
    # Arcs off the ramps that do not lead over a pit.
    for templ, ox, oy in obstacles:
        if not templ.startswith("Ramp_"):
            continue
        if any(px0 - 20 <= ox <= px1 for px0, px1 in pits):
            continue
        for i in range(5):
            t = (i + 1) / 6
            n += 1
            items.append(coin(n, ox + 8 + 16 * t, oy + COIN_Y + 1.5 + ARC_APEX * 4 * t * (1 - t)))
    # Fuel: one can at the end of the longest free stretch of a medium or hard segment (the
    # first quarter runs on what the tank brought), and health on hard ones.
    longest = sorted(stretches, key=lambda s: s[0] - s[1])
    fuel_spots = longest[:1] if hard or medium else []
    for i, (x0, x1, y) in enumerate(fuel_spots):
        items.append({"template": "Pickup_FuelCan", "name": "FuelCan%d" % (i + 1),
                      "position": [round2(x1 - 3), y]})
    if health is None:
        health = 0 if hard else False
    if health is not False and longest:
        x0, x1, y = longest[-1]
        items.append({"template": "Pickup_Health", "name": "Health1", "position": [round2(x0 + 3), round2(y + health)]})
    doc.setdefault("children", []).append({"name": "Pickups", "children": items})
    return doc


# Ring loops and portal re-arm zones, by segment: (piece, x). A ring stands on free street with
# room before the segment's end (the spawner, 60 ahead of the vehicle, must not pass the end
# while spawning is stopped for the ride).
TRACK_PIECES = {
    "Segment_Medium_1": [("Track_PortalRearm", 20)],
    "Segment_Medium_2": [("Track_RingLoop", 170), ("Track_PortalRearm", 20)],
    "Segment_Medium_3": [("Track_OneWayLedge", 40), ("Track_PortalRearm", 20)],
    "Segment_Medium_4": [("Track_PortalRearm", 20)],
    "Segment_Hard_1": [("Track_RingLoop", 195), ("Track_PortalRearm", 20)],
    "Segment_Hard_2": [("Track_RingLoop", 150), ("Track_PortalRearm", 20)],
    "Segment_Hard_3": [("Track_PortalRearm", 20)],
    "Segment_Hard_4": [("Track_OneWayLedge", 175), ("Track_PortalRearm", 20)],
    "Segment_Easy_3": [("Track_OneWayLedge", 120)],
}
LEDGE_HEIGHT = 4.2


def add_track_pieces(name, doc, layout=None):
    pieces = []
    for i, (templ, x) in enumerate(TRACK_PIECES.get(name, []) if layout is None else layout):
        y = LEDGE_HEIGHT if templ == "Track_OneWayLedge" else 0
        pieces.append({"template": templ, "name": "%s_%d" % (templ.split("_", 1)[1], i + 1), "position": [x, y]})
    if pieces:
        doc.setdefault("children", []).append({"name": "TrackPieces", "children": pieces})
    return doc


# ---- Targets ------------------------------------------------------------------------------------
# What stands in the street to be fought: crates and barricades (plain obstacles: their death adds
# combo), walkers (enemies: a corpse, a head zone to stomp, a kill each), trees that sway. Every
# target shows its health over it. They stand on the street between the roaming enemies' spawn
# points; medium and hard segments get more of them, and tougher.

def health_bar(y, width=120):
    """A small world-space bar over a target; the obstacle fills it with its health."""
    return {"name": "HealthBar", "position": [0, y], "components": [
        {"type": "Canvas", "renderMode": "World", "worldSize": [width, 16], "worldPixelSize": 0.01,
         "sortingLayer": "WorldUI"}],
        "children": [
            {"name": "Back", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
                {"type": "Image", "color": "#1a1a1acc"}]},
            {"name": "Fill", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [-4, -4]},
                {"type": "Image", "color": "#e8413a", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 1}]},
        ]}


def debris(colour, colour2):
    return {"name": "DeathFX", "active": False, "components": [
        {"type": "ParticleEffect", "playOnAwake": True, "looping": False, "duration": 0.3, "rateOverTime": 0,
         "maxParticles": 20, "bursts": [{"time": 0, "count": 14}], "startLifetime": [0.4, 0.8], "startSpeed": [3, 7],
         "startSize": [0.2, 0.45], "shape": "cone", "angle": 60, "shapeRotation": 90, "gravity": 2,
         "startColor": colour, "startColor2": colour2, "colorOverLifetime": ["#ffffffff", "#ffffff00"],
         "sprite": "vehicle/fx/dust", "sortingLayer": "Effects"}]}


def obstacle(name, art, size, health, damage, extra=None, body=None):
    w, h = size
    # Pooled: a target stands in a segment that the spawner reuses, so its death switches it off
    # and the segment's next outing brings it back as it was made.
    o = {"type": "Obstacle", "Health": health, "Damage": damage, "DamagedSprites": ["Art"], "DeathFX": "DeathFX",
         "HealthBar": "HealthBar/Fill", "ImpactSound": "audio/hit.wav", "audioSource": ".", "isUseInPooling": True}
    o.update(extra or {})
    comps = ([body] if body else []) + [
        {"type": "BoxCollider", "size": [w, h], "offset": [0, h / 2], "friction": 0.4}, o,
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.6, "mixerGroup": "SFX"},
        # Hurts when driven into: a spiked frame round it when the player asks for shape cues.
        {"type": "ShapeBadge", "shape": "hazard", "size": round(max(w, h) * 1.5, 2), "art": "Art"}]
    return {"name": name, "tag": "Enemy", "layer": "Enemy", "components": comps, "children": [
        {"name": "Art", "position": [0, h / 2], "components": [
            {"type": "SpriteRenderer", "sprite": art, "size": [w, h], "sortingLayer": "Props", "orderInLayer": 4}]},
        health_bar(h + 0.35),
        debris("#c8863c", "#5a3410") if "crate" in art else debris("#f2f2f2", "#e0392a")]}


def walker(name, health, tint="#ffffff"):
    w, h = 0.75, 1.7
    return {"name": name, "tag": "Enemy", "layer": "Enemy", "components": [
        {"type": "RigidBody", "mass": 2, "constraints": ["FreezeRotation"]},
        {"type": "BoxCollider", "size": [w, h], "offset": [0, h / 2], "friction": 0.4},
        {"type": "Obstacle", "Health": health, "Damage": 8, "isMovingEnemy": True, "EnemyBody": "Body",
         "EnemyDeathBody": "Corpse", "enemyTopDead": "Head", "DamagedSprites": ["Body"], "HealthBar": "HealthBar/Fill",
         "ImpactSound": "audio/hit.wav", "audioSource": ".", "isUseInPooling": True},
        {"type": "AudioSource", "playOnAwake": False, "volume": 0.6, "mixerGroup": "SFX"}],
        "children": [
            {"name": "Body", "position": [0, h / 2], "components": [
                {"type": "SpriteRenderer", "sprite": "world/walker.svg", "size": [0.85, h], "color": tint,
                 "sortingLayer": "Enemies", "orderInLayer": 2}]},
            {"name": "Corpse", "active": False, "position": [0, 0.2], "components": [
                {"type": "SpriteRenderer", "sprite": "world/walker_corpse.svg", "size": [1.6, 0.55], "color": tint,
                 "sortingLayer": "Enemies", "orderInLayer": 1}]},
            # Landing on the head stomps the walker.
            {"name": "Head", "layer": "Trigger", "position": [0, h], "components": [
                {"type": "BoxCollider", "size": [0.9, 0.35], "isTrigger": True},
                {"type": "EnemyTopDead", "enemy": ".."}]},
            health_bar(h + 0.45, 90),
        ]}


def zombie_dog():
    """The roaming dog: it runs at the tank; its two bars (health and the trailing damage bar) ride over it."""
    bars = {"name": "DogHUD", "position": [0, 1.3], "components": [
        {"type": "Canvas", "renderMode": "World", "worldSize": [120, 18], "worldPixelSize": 0.01, "sortingLayer": "WorldUI"}],
        "children": []}
    for name, colour in (("DamageBar", "#ffe36a"), ("HealthBar", "#e8413a")):
        bars["children"].append({"name": name, "components": [
            {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
            {"type": "Slider", "minValue": 0, "maxValue": 1, "value": 1, "fillRect": "FillArea/Fill", "interactable": False}],
            "children": ([{"name": "Back", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
                {"type": "Image", "color": "#1a1a1acc"}]}] if name == "DamageBar" else []) + [
                {"name": "FillArea", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [-4, -4]}],
                 "children": [{"name": "Fill", "components": [
                     {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0]},
                     {"type": "Image", "color": colour}]}]}]})
    return {"name": "ZombieDog", "tag": "Zombie", "layer": "Enemy", "active": False, "components": [
        {"type": "RigidBody", "mass": 1.5, "constraints": ["FreezeRotation"]},
        {"type": "BoxCollider", "size": [1.1, 0.65], "offset": [0, 0.33]},
        {"type": "ZombieController", "moveSpeed": 3, "maxDogHP": 10, "rb": ".", "_renderer": "Art",
         "dogHealthHUD": "DogHUD/HealthBar", "dogHUDDamageFX": "DogHUD/DamageBar"}],
        "children": [
            {"name": "Art", "position": [0, 0.36], "components": [
                {"type": "SpriteRenderer", "sprite": "world/dog.svg", "size": [1.2, 0.7], "sortingLayer": "Enemies",
                 "orderInLayer": 3}]},
            bars]}


def tree():
    return {"name": "Tree", "components": [], "children": [{"name": "Art", "position": [0, 2.2], "components": [
        {"type": "SpriteRenderer", "sprite": "world/tree.svg", "size": [2.6, 4.4], "sortingLayer": "Midground",
         "orderInLayer": 5, "material": "TreeSway"},
        {"type": "Tree"}]}]}


# What the tank breaks through gives way: a light body knocked aside in the one physics step
# before it breaks, where a fixed one would throw the tank (its shield, in speed mode) high up.
LIGHT_BODY = {"type": "RigidBody", "mass": 4}

TARGETS = {
    "Target_Crate": (["A wooden crate: pushed along by the tank, smashed by its weapons; it hurts a little."],
                     obstacle("Target_Crate", "world/crate.svg", (1.3, 1.3), 20, 5,
                              extra={"isTouchDestroy": True}, body=LIGHT_BODY)),
    "Target_Barricade": (["A road barricade: the tank breaks through it and is hurt doing so, or shoots it down first."],
                         obstacle("Target_Barricade", "world/barricade.svg", (2.0, 1.5), 40, 12,
                                  extra={"isTouchDestroy": True}, body=LIGHT_BODY)),
    "Target_Walker": (["A walker on foot: shot, sawn or stomped on the head it leaves its corpse and counts a kill."],
                      walker("Target_Walker", 12)),
    "Target_Brute": (["A tougher walker of the harder streets: more health, darker skin."],
                     walker("Target_Brute", 35, "#b0a0c8")),
    "ZombieDog": (["The roaming zombie dog the level's enemy pool places on segment spawn points."], zombie_dog()),
    "Prop_Tree": (["A street tree swaying in the wind (shared material)."], tree()),
}

# Per difficulty: what stands after each spawn point (by turns), and whether trees line the street.
PLACING = {
    # The city's moving enemies: a chaser on the easy streets, runners, jumpers and a gun turret
    # further on, the bombing drone and the rocket truck on the hard streets (a street has four to
    # seven spawn points, so the end of a list shows only on the longer ones).
    "Easy": ["Target_Crate", None, "Target_Walker", "Enemy_Chaser"],
    "Medium": ["Target_Crate", "Enemy_Runner", "Target_Barricade", "Enemy_Gunner", "Target_Walker", "Enemy_Jumper"],
    "Hard": ["Target_Brute", "Enemy_Runner", "Enemy_Bomber", "Target_Barricade", "Enemy_RocketTruck", "Enemy_Jumper",
             "Enemy_Lurker", "Target_Walker"],
}


def street_top(doc, x, half):
    """The street height under x..x±half when one flat block covers it, else None."""
    for b in child(doc, "Street")["children"]:
        if not b["name"].startswith("Block"):
            continue
        bx, by = b["position"]
        size = b["components"][0]["size"][0]
        if bx + 1 <= x - half and x + half <= bx + size - 1 and b.get("rotation", 0) == 0:
            return by
    return None


def clear_of_props(doc, x, half=4):
    # A target never stands in a ring loop's run-in or on its way round.
    for piece in next((e["children"] for e in doc.get("children", []) if e["name"] == "TrackPieces"), []):
        if piece["template"] == "Track_RingLoop":
            px = piece["position"][0]
            if px - half - 8 <= x <= px + ring_length() + half + 4:
                return False
    for e in doc.get("children", []):
        if e["name"] in ("EnemySpawns", "Street", "Targets") or "position" not in e:
            continue
        if abs(e["position"][0] - x) < half + 6:
            return False
    return True


def difficulty_of(name):
    return next(d for d in level_content.DIFFICULTIES if "_%s_" % d in name)


def place_targets(name, doc, plan=None):
    plan = plan or PLACING[difficulty_of(name)]
    spawns = [sp["position"][0] for sp in child(doc, "EnemySpawns")["children"]]
    placed = []
    for i, sx in enumerate(spawns):
        tpl = plan[i % len(plan)]
        if tpl is None:
            continue
        x = sx + 20
        y = street_top(doc, x, 2)
        if y is None or not clear_of_props(doc, x):
            continue
        placed.append({"template": tpl, "name": "%s%d" % (tpl.split("_")[1], i + 1), "position": [x, y]})
    for i, sx in enumerate(spawns[::2]):
        x = sx + 8
        y = street_top(doc, x, 1.5)
        if y is not None:
            placed.append({"template": "Prop_Tree", "name": "Tree%d" % (i + 1), "position": [x, y]})
    doc["children"].append({"name": "Targets", "children": placed})
    return doc


def finish(name, doc, level=None, pieces=None):
    """Last touches shared by every piece."""
    doc = copy.deepcopy(doc)
    if name == "GasStation":
        return gas_station(doc)
    doc = bridge_pits(doc, level.streets.ground_tint if level is not None and level.streets else None)
    health = level.streets.health.get(difficulty_of(name)) if level is not None and level.streets else None
    doc = add_pickups(name, doc, health)
    doc = add_track_pieces(name, doc, pieces)
    plan = level.streets.targets[difficulty_of(name)] if level is not None and level.streets else None
    return place_targets(name, doc, plan)


# ---- a later level's segments, laid out from its numbers ------------------------------------------
# A segment is a row of street blocks with gaps between them: the first block at least 70 long
# (the spawner's lead), the last at least LAST_BLOCK_MIN and back at street height 0 so segments join. Every
# gap has a ramp before it, chosen by the gap's width; long blocks carry bumps; the level's props
# line the street; spawn points stand every 45. The widths, counts and heights are the level's.

# The ramp before a gap, by the gap's width: (widest it serves, template, how far before the gap).
# A kicker falls short of a 12-wide gap about one time in six under the autopilot; the plank takes it.
RAMPS = [(11, "Ramp_Kicker", 6), (16, "Ramp_Plank", 12), (99, "Ramp_CarWreck", 14)]
BUMPS = ["Bump_Speed", "Bump_Rubble"]
BLOCK_MIN = 36
# A gap up onto a raised block is this much narrower per unit of rise, and its ramp is chosen as
# for a gap this much wider: the far lip stands higher than the take-off, so a jump that clears a
# level gap of that width hits the wall of the raised block.
RISE_ALLOWANCE = 5.0
# The last block is long enough for a launch off the last ramp to come down on it: a gas station
# may follow, and a tank flying in over the forecourt can end up stood on its nose at the end wall.
LAST_BLOCK_MIN = 90


def tiles(length, first, gap_after, tint, rng):
    start = 0 if first else 3
    end = length - 3 if gap_after else length
    out = []
    x = start
    while end - x > 0.01:
        w = min(20, end - x)
        art = "ground_half" if w <= 11 else ("ground_tile_b" if rng.random() < 0.3 else "ground_tile")
        out.append((x, art, w + 0.02, 0))
        x += w
    if not first:
        out.append((-0.4, "ground_end", 3.42, 1))
    if gap_after:
        out.append((length - 3, "ground_end", 3.42, 1))
    return [{"name": "Tile%d" % (i + 1), "position": [round2(tx), 0], "components": [
        {"type": "SpriteRenderer", "sprite": "world/%s.svg" % art, "size": [round2(w), 14], "sortingLayer": "Terrain",
         "orderInLayer": order, "pivot": [0, 1], "color": tint}]} for i, (tx, art, w, order) in enumerate(out)]


def street_plan(streets, difficulty, rng):
    """(length, blocks as (x0, x1, y), gaps as (x0, x1)) of one segment."""
    length = 300 + 10 * rng.randint(2, 8)
    lo, hi = streets.gaps[difficulty]
    n = rng.randint(lo, hi)
    runway = streets.runway.get(difficulty, BLOCK_MIN)
    while True:
        widths = [rng.randint(*streets.gap_width[difficulty]) for _ in range(n)]
        spare = length - sum(widths) - 70 - LAST_BLOCK_MIN - runway * (n - 1)
        if spare >= 10 * n or n == 0:
            break
        n -= 1
    cuts = sorted(rng.uniform(0, spare) for _ in range(n))
    # Block lengths: the minimum plus the spare split at the cuts.
    shares = [b - a for a, b in zip([0] + cuts, cuts + [spare])]
    lengths = [70 + shares[0]] + [runway + s for s in shares[1:-1]] + [LAST_BLOCK_MIN + shares[-1]] if n else [length]
    blocks, gaps = [], []
    x = 0.0
    for i, bl in enumerate(lengths):
        bl = round(bl)
        if i == len(lengths) - 1:
            bl = length - x
        y = 0.0 if i in (0, len(lengths) - 1) else rng.choice(streets.heights[difficulty])
        blocks.append((x, x + bl, y))
        x += bl
        if i < n:
            gaps.append((x, x + widths[i]))
            x += widths[i]
    # Gaps up onto a raised block: the block reaches back over part of the gap.
    for i, (g0, g1) in enumerate(gaps):
        rise = blocks[i + 1][2] - blocks[i][2]
        if rise > 0:
            g1 -= round(RISE_ALLOWANCE * rise)
            gaps[i] = (g0, g1)
            blocks[i + 1] = (g1, blocks[i + 1][1], blocks[i + 1][2])
    return length, blocks, gaps


def ramp_for(gap, take_off, landing):
    """The ramp template before a gap and how far before it it stands."""
    width = gap[1] - gap[0] + RISE_ALLOWANCE * max(0.0, landing - take_off)
    return next((t, b) for w, t, b in RAMPS if width <= w)


def laid_out_segment(level, difficulty, index):
    streets = level.streets
    rng = random.Random(streets.seed * 100 + level_content.DIFFICULTIES.index(difficulty) * 10 + index)
    name = level.segment_names(difficulty)[index - 1]
    length, blocks, gaps = street_plan(streets, difficulty, rng)
    street, obstacles = [], []
    for i, (x0, x1, y) in enumerate(blocks):
        bl = x1 - x0
        street.append({"name": "Block%d" % (i + 1), "tag": "Ground", "layer": "Ground", "position": [x0, y],
                       "components": [
                           {"type": "BoxCollider", "size": [bl, 0.6], "offset": [bl / 2, -0.3], "friction": 0.5},
                           {"type": "BoxCollider", "size": [bl, 13.4], "offset": [bl / 2, -7.3], "friction": 0}],
                       "children": tiles(bl, i == 0, i < len(gaps), streets.ground_tint, rng)})
    for i, (g0, g1) in enumerate(gaps):
        y = min(blocks[i][2], blocks[i + 1][2])
        street.append({"name": "Pit%d" % (i + 1), "position": [g0 - 3, y], "components": [
            {"type": "SpriteRenderer", "sprite": "world/pit.svg", "size": [g1 - g0 + 6, 14], "sortingLayer": "Terrain",
             "orderInLayer": -1, "pivot": [0, 1]}]})
        street.append({"name": "KillZone%d" % (i + 1), "layer": "Trigger", "position": [(g0 + g1) / 2, -8.5],
                       "components": [{"type": "BoxCollider", "isTrigger": True, "size": [g1 - g0 + 0.5, 15]},
                                      {"type": "DeadZone"}]})
        ramp, back = ramp_for((g0, g1), blocks[i][2], blocks[i + 1][2])
        obstacles.append((ramp, blocks[i][1] - back, blocks[i][2]))
    busy = [o[1] for o in obstacles]
    for x0, x1, y in blocks:
        if x1 - x0 < 60:
            continue
        for _ in range(streets.bumps[difficulty]):
            bx = round(rng.uniform(x0 + 18, x1 - 30))
            if all(abs(bx - o) > 22 for o in busy):
                obstacles.append((rng.choice(BUMPS), bx, y))
                busy.append(bx)
    obstacles.sort(key=lambda o: o[1])
    obstacle_group = {"name": "Obstacles", "children": [
        {"template": t, "name": "%s_%d" % (t, i + 1), "position": [round2(x), y]} for i, (t, x, y) in enumerate(obstacles)]}

    def block_at(x, margin):
        return next((b for b in blocks if b[0] + margin <= x <= b[1] - margin), None)
    spawns = []
    for x in range(30, int(length) - 10, 45):
        b = block_at(x, 2)
        if b:
            spawns.append({"name": "Spawn%d" % (len(spawns) + 1), "position": [x, b[2] + 1.5]})
    scenery = []
    for k, x in enumerate(range(15, int(length) - 10, 32)):
        b = block_at(x, 5)
        if b is None or any(abs(x - o) < 10 for o in busy):
            continue
        art, size, pivot = streets.props[k % len(streets.props)]
        scenery.append({"name": "Prop%d" % (len(scenery) + 1), "position": [x, b[2] + 0.05], "components": [
            {"type": "SpriteRenderer", "sprite": art + ".svg", "size": size, "sortingLayer": "Default",
             "orderInLayer": 0, "pivot": [pivot, 0]}]})
    doc = {"name": name, "tag": "Segment", "layer": "Trigger", "components": [
        {"type": "BoxCollider", "isTrigger": True, "size": [length, 110], "offset": [length / 2, 40]},
        {"type": "SpriteRenderer", "size": [length, 30], "pivot": [0, 0.5]},
        {"type": "SegmentHandler"},
        {"type": "SegmentDestroyer", "TimeToDestroy": 5}],
        "children": [{"name": "EnemySpawns", "children": spawns}, {"name": "Street", "children": street},
                     obstacle_group, {"name": "Scenery", "children": scenery}]}

    # Track pieces: portal re-arm zones on medium and hard segments, a ring loop on free street
    # with room before the end, a one-way ledge over the street.
    pieces = [] if difficulty == "Easy" else [("Track_PortalRearm", 20)]
    free = free_stretches([(b[0], b[1], b[2]) for b in blocks], [(t, x, y) for t, x, y in obstacles])
    if index in streets.rings[difficulty]:
        spot = next(((x0, y) for x0, x1, y in free
                     if x1 - x0 >= ring_length() + 14 and 60 <= x0 <= length - 140 and y == 0), None)
        if spot:
            pieces.append(("Track_RingLoop", round2(spot[0] + 4)))
    if index in streets.ledges[difficulty]:
        spot = next((x0 for x0, x1, y in blocks if x1 - x0 >= 40 and x0 >= 60 and y == 0), None)
        if spot is not None:
            pieces.append(("Track_OneWayLedge", round2(spot + 10)))
    gap_text = ", ".join("%d" % (g1 - g0) for g0, g1 in gaps) or "none"
    header = ["%s %s %d, laid out from its numbers: gaps %s." % (level.title, difficulty.lower(), index, gap_text),
              'Length %d: the "Segment" trigger spans x 0..%d; the street surface is y 0 at both ends, so' % (length, length),
              "segments join end to end. The first child holds the enemy spawn points.",
              "Written by tools/make_segments.py from tools/level_content.py."]
    return name, header, doc, pieces


def write(root, name, header, doc):
    write_template(root, name, header, doc)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out-root", default=os.path.dirname(here), help="where content/ is written (default: the repository)")
    args = ap.parse_args()
    for name, (header, doc) in PICKUP_TEMPLATES.items():
        write(args.out_root, name, header, doc)
    for name, (header, doc) in SEGMENTS.items():
        write(args.out_root, name, header, finish(name, doc))
    for level in level_content.LEVELS:
        if level.streets is None:
            continue
        for difficulty in level_content.DIFFICULTIES:
            for index in range(1, 5):
                name, header, doc, pieces = laid_out_segment(level, difficulty, index)
                write(args.out_root, name, header, finish(name, doc, level, pieces))
    for name, (header, doc) in TARGETS.items():
        write(args.out_root, name, header, doc)


if __name__ == "__main__":
    main()
