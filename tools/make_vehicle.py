#!/usr/bin/env python3
"""Writes the player's vehicle: content/templates/PlayerVehicle.json (the build loader, the three
bodies with their driver, wheels, slots, effects and shadows), the sixteen module templates
(content/templates/CounterSink.json .. LargeTank.json) and the wreck (VehicleWreck.json).
Run from anywhere:
    python3 tools/make_vehicle.py [--out-root DIR]
DIR defaults to the repository root; the files go under DIR at their usual paths."""
import argparse
import copy
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from content_files import write_template  # noqa: E402

VEHICLE = {
    'PlayerVehicle': ([],
        {'name': 'PlayerVehicle', 'comment': "The player's vehicle: LoadPlayer shows the saved body and mounts its modules; VehicleInput turns the jump and flip actions into the level controller's controls.", 'components': [
            {'type': 'LoadPlayer', 'smallVehicle': 'SmallVehicle', 'mediumVehicle': 'MediumVehicle', 'largeVehicle': 'LargeVehicle', 'smallTankCapacity': 20, 'mediumTankCapacity': 50, 'largeTankCapacity': 70, 'vehicleModulesList': [{'moduleName': 'CounterSink', 'moduleObject': 'CounterSink', 'UIObjects': None, 'modulePrice': 150}, {'moduleName': 'HandSawSingle', 'moduleObject': 'HandSawSingle', 'UIObjects': None, 'modulePrice': 200}, {'moduleName': 'HandSawDual', 'moduleObject': 'HandSawDual', 'UIObjects': None, 'modulePrice': 350}, {'moduleName': 'ToasterGun', 'moduleObject': 'ToasterGun', 'UIObjects': None, 'modulePrice': 300}, {'moduleName': 'Cannon', 'moduleObject': 'Cannon', 'UIObjects': None, 'modulePrice': 0}, {'moduleName': 'FlameThrower', 'moduleObject': 'FlameThrower', 'UIObjects': None, 'modulePrice': 0}, {'moduleName': 'HailStormer', 'moduleObject': 'HailStormer', 'UIObjects': None, 'modulePrice': 0}, {'moduleName': 'LaserGun', 'moduleObject': 'LaserGun', 'UIObjects': None, 'modulePrice': 0}, {'moduleName': 'RocketLauncher', 'moduleObject': 'RocketLauncher', 'UIObjects': None, 'modulePrice': 0}, {'moduleName': 'EngineLevel1', 'moduleObject': 'EngineLevel1', 'UIObjects': None, 'modulePrice': 250}, {'moduleName': 'EngineLevel2', 'moduleObject': 'EngineLevel2', 'UIObjects': None, 'modulePrice': 400}, {'moduleName': 'EngineLevel3', 'moduleObject': 'EngineLevel3', 'UIObjects': None, 'modulePrice': 600}, {'moduleName': 'EngineLevel4', 'moduleObject': 'EngineLevel4', 'UIObjects': None, 'modulePrice': 800}, {'moduleName': 'SmallTank', 'moduleObject': 'SmallTank', 'UIObjects': None, 'modulePrice': 150}, {'moduleName': 'MediumTank', 'moduleObject': 'MediumTank', 'UIObjects': None, 'modulePrice': 300}, {'moduleName': 'LargeTank', 'moduleObject': 'LargeTank', 'UIObjects': None, 'modulePrice': 500}]},
            {'type': 'VehicleInput'},
          ], 'children': [
            {'name': 'SmallVehicle', 'tag': 'Player', 'layer': 'Player', 'active': False, 'components': [
                {'type': 'RigidBody', 'bodyType': 'dynamic', 'mass': 160, 'inertia': 30, 'angularDrag': 0.05, 'continuous': True, 'sleepingAllowed': False},
                {'type': 'PolygonCollider', 'points': [[-1.21, 0.23], [-1.21, 0.79], [-1.01, 0.85], [0.41, 0.85], [0.71, 0.75], [1.11, 0.47], [1.21, 0.29], [1.19, 0.23]], 'friction': 0.3, 'density': 0},
                {'type': 'BoxCollider', 'size': [2.1, 0.36], 'offset': [0, 0.05], 'friction': 0.3, 'density': 0},
                {'type': 'Animator', 'defaultClip': 'Idle', 'clips': [{'name': 'Idle', 'loop': True, 'curves': [{'path': 'BodyHolder', 'property': 'y', 'keys': [[0, 0], [0.09, 0.02], [0.18, 0]]}]}, {'name': 'Jump', 'length': 0.36, 'curves': [{'path': 'BodyHolder', 'property': 'scaleY', 'keys': [[0, 1], [0.07, 0.86], [0.2, 1.08], [0.36, 1]], 'interpolation': 'smooth'}, {'path': 'BodyHolder', 'property': 'scaleX', 'keys': [[0, 1], [0.07, 1.08], [0.2, 0.95], [0.36, 1]], 'interpolation': 'smooth'}]}, {'name': 'Land', 'length': 0.24, 'curves': [{'path': 'BodyHolder', 'property': 'scaleY', 'keys': [[0, 1], [0.06, 0.86], [0.24, 1]], 'interpolation': 'smooth'}, {'path': 'BodyHolder', 'property': 'scaleX', 'keys': [[0, 1], [0.06, 1.08], [0.24, 1]], 'interpolation': 'smooth'}]}, {'name': 'Hit', 'length': 0.3, 'curves': [{'path': 'BodyHolder', 'property': 'rotation', 'keys': [[0, 0], [0.05, -7], [0.12, 6], [0.2, -3], [0.3, 0]]}]}], 'transitions': [{'from': '*', 'to': 'Jump', 'trigger': 'isJump', 'toSelf': True}, {'from': '*', 'to': 'Land', 'trigger': 'isLand', 'toSelf': True}, {'from': '*', 'to': 'Hit', 'trigger': 'isHit', 'toSelf': True}, {'from': '*', 'to': 'Idle', 'trigger': 'isIdle'}, {'from': 'Jump', 'to': 'Idle', 'onEnd': True}, {'from': 'Land', 'to': 'Idle', 'onEnd': True}, {'from': 'Hit', 'to': 'Idle', 'onEnd': True}]},
                {'type': 'VehicleController', 'rb': '.', 'CarType': 'Light', 'minVelocity': 8, 'GroundLayer': ['Ground', 'Enemy'], 'wheelFilter': ['Ground', 'Obstacle', 'Enemy'], 'frontWheelPosition': 'BodyHolder/Wheels/Wheel3', 'backWheelPosition': 'BodyHolder/Wheels/Wheel1', 'ShadowHolder': 'ShadowHolder', 'ShadowFull': 'ShadowHolder/ShadowFull', 'ShadowFrontWheel': 'ShadowHolder/ShadowFrontWheel', 'ShadowBackWheel': 'ShadowHolder/ShadowBackWheel', 'TouchGroundFX': 'EffectHolder/TouchGroundFX', 'SmokeTrail': 'EffectHolder/SmokeTrail', 'ElectricTrail': 'EffectHolder/ElectricTrail', 'CarAnimator': '.', 'jumpForce': 80000, 'rotationValue': 11800, 'shieldDurationFactor': 2.0, 'fuelBurnGround': 2.0, 'fuelBurnAir': 0.8, 'shield': 'EffectHolder/Shield', 'ChargeEffect': 'EffectHolder/ChargeEffect', 'InstantTrailEffect': 'EffectHolder/InstantTrailEffect', 'Engine1TrailEffect': 'EffectHolder/Engine1TrailEffect', 'SpriteTrailEffect': 'EffectHolder/SpriteTrailEffect', 'headRig': 'BodyHolder/Driver', 'startHealth': 90, 'InvulnerableFX': 'EffectHolder/InvulnerableFX', 'HealthEffect': 'EffectHolder/HealthEffect', 'DeathBody': 'VehicleWreck', 'BodyHolder': 'BodyHolder', 'ModuleHolder': 'ModuleSlotsParent', 'EffectHolder': 'EffectHolder'},
              ], 'children': [
                {'name': 'BodyHolder', 'layer': 'Player', 'children': [
                    {'name': 'Driver', 'layer': 'Player', 'position': [0.15, 0.83], 'components': [
                        {'type': 'SkinSwitcher', 'defaultSkin': 'head', 'skins': [{'name': 'head', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_normal'}]}, {'name': 'head 1', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_cute'}]}, {'name': 'head 2', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_hit'}]}, {'name': 'head 3', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_funny'}]}]},
                      ], 'children': [
                        {'name': 'Torso', 'layer': 'Player', 'position': [0, 0.14], 'components': [
                            {'type': 'SpriteRenderer', 'sprite': 'vehicle/driver_body', 'size': [0.6, 0.6], 'sortingLayer': 'Vehicle', 'orderInLayer': 8},
                          ]},
                        {'name': 'Face', 'layer': 'Player', 'position': [0.03, 0.5], 'components': [
                            {'type': 'SpriteRenderer', 'sprite': 'vehicle/driver_face_normal', 'size': [0.8, 0.8], 'sortingLayer': 'Vehicle', 'orderInLayer': 9},
                          ]},
                      ]},
                    {'name': 'Hull', 'layer': 'Player', 'position': [0, 0.615], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/hull_small', 'size': [2.7, 0.95], 'sortingLayer': 'Vehicle', 'orderInLayer': 2},
                      ]},
                    {'name': 'Tread', 'layer': 'Player', 'position': [0, 0.0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/tread_small', 'size': [2.6, 0.62], 'sortingLayer': 'Vehicle', 'orderInLayer': 3},
                      ]},
                    {'name': 'Wheels', 'layer': 'Player', 'children': [
                        {'name': 'Wheel1', 'tag': 'wheel', 'layer': 'Player', 'position': [-0.88, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel2', 'tag': 'wheel', 'layer': 'Player', 'position': [0.0, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel3', 'tag': 'wheel', 'layer': 'Player', 'position': [0.88, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                      ]},
                  ]},
                {'name': 'ModuleSlotsParent', 'layer': 'Player', 'children': [
                    {'name': 'Slot1', 'layer': 'Player', 'position': [0.78, 0.75]},
                    {'name': 'Slot2', 'layer': 'Player', 'position': [-0.62, 0.85]},
                    {'name': 'Slot3', 'layer': 'Player', 'position': [-1.18, 0.61]},
                  ]},
                {'name': 'EffectHolder', 'layer': 'Player', 'children': [
                    {'name': 'SmokeTrail', 'layer': 'Player', 'position': [-1.38, 0.53], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Vehicle', 'looping': True, 'duration': 1, 'rateOverTime': 28, 'maxParticles': 48, 'startLifetime': [0.35, 0.7], 'startSpeed': [0.6, 1.6], 'startSize': [0.16, 0.32], 'sizeOverLifetime': [1, 2.4], 'shape': 'cone', 'angle': 20, 'shapeRotation': 160, 'startColor': '#9aa0ad', 'startColor2': '#c9ccd4', 'colorOverLifetime': ['#ffffffcc', '#ffffff00'], 'sprite': 'vehicle/fx/smoke', 'orderInLayer': -1},
                      ]},
                    {'name': 'ElectricTrail', 'layer': 'Player', 'position': [0, -0.25], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': True, 'duration': 1, 'rateOverTime': 36, 'maxParticles': 40, 'startLifetime': [0.15, 0.35], 'startSpeed': [1, 3], 'startSize': [0.12, 0.26], 'startRotation': [-30, 30], 'shape': 'cone', 'angle': 60, 'shapeRotation': 150, 'startColor': '#a6f0ff', 'startColor2': '#ffffff', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/electric'},
                      ]},
                    {'name': 'TouchGroundFX', 'layer': 'Player', 'position': [0, -0.27], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.3, 'rateOverTime': 0, 'maxParticles': 24, 'bursts': [{'time': 0, 'count': 16}], 'startLifetime': [0.3, 0.6], 'startSpeed': [1.5, 4], 'startSize': [0.18, 0.4], 'sizeOverLifetime': [1, 1.8], 'shape': 'cone', 'angle': 80, 'shapeRotation': 90, 'gravity': 0.4, 'startColor': '#e9dcc3', 'startColor2': '#cdbb98', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/dust'},
                      ]},
                    {'name': 'InvulnerableFX', 'layer': 'Player', 'position': [0, 0.75], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.3, 'rateOverTime': 0, 'maxParticles': 16, 'bursts': [{'time': 0, 'count': 10}], 'startLifetime': [0.3, 0.5], 'startSpeed': [2, 4], 'startSize': [0.2, 0.35], 'rotationSpeed': [-360, 360], 'shape': 'circle', 'radius': 0.6, 'startColor': '#ffe14d', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/star'},
                      ]},
                    {'name': 'HealthEffect', 'layer': 'Player', 'position': [0, 1.05], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': False, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.2, 'rateOverTime': 0, 'maxParticles': 12, 'bursts': [{'time': 0, 'count': 3}], 'startLifetime': [0.5, 0.8], 'startSpeed': [1, 2], 'startSize': [0.2, 0.3], 'shape': 'cone', 'angle': 30, 'shapeRotation': 90, 'startColor': '#5cff8a', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/plus'},
                      ]},
                    {'name': 'ChargeEffect', 'layer': 'Player', 'active': False, 'position': [0, 0.65], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/charge_ring', 'size': [3.6, 3.6], 'color': '#ffffffcc', 'sortingLayer': 'Effects'},
                        {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.6, 360]]}]}]},
                      ]},
                    {'name': 'InstantTrailEffect', 'layer': 'Player', 'active': False, 'position': [-3.25, 0.6], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/speed_trail', 'size': [4.0, 1.05], 'sortingLayer': 'Effects'},
                      ]},
                    {'name': 'Engine1TrailEffect', 'layer': 'Player', 'active': False, 'position': [-3.25, 0.45], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/engine1_trail', 'size': [4.0, 1.15], 'sortingLayer': 'Effects'},
                      ]},
                    {'name': 'SpriteTrailEffect', 'layer': 'Player', 'active': False, 'position': [0, 0.615], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/hull_small', 'size': [2.7, 0.95], 'color': [1, 1, 1, 0], 'sortingLayer': 'Vehicle', 'orderInLayer': -2},
                        {'type': 'SpriteTrailRenderer', '_spawnType': 1, '_distanceBetweenTrailSpawn': 0.7, '_trailLifetime': 0.3, '_endScale': [0.85, 0.85], '_alphaUpdateOn': True, '_maxAlpha': 0.55, '_minAlpha': 0, '_useSolidColors': True, '_userSelectedColorPalette': ['#dff4ff', '#7fd3ff', '#3a9ad9']},
                      ]},
                    {'name': 'Shield', 'tag': 'Shield', 'layer': 'Player', 'active': False, 'position': [0, 0.6], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shield', 'size': [3.5, 3.5], 'sortingLayer': 'Effects', 'orderInLayer': 2},
                        {'type': 'TweenPreset', 'tweens': [{'id': '1', 'kind': 'punchScale', 'to': [0.25, 0.25], 'duration': 0.45, 'vibrato': 6}]},
                      ]},
                  ]},
                {'name': 'ShadowHolder', 'layer': 'Player', 'position': [0, -0.29], 'children': [
                    {'name': 'ShadowFull', 'layer': 'Player', 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_full', 'size': [2.9, 0.3], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                    {'name': 'ShadowFrontWheel', 'layer': 'Player', 'active': False, 'position': [0.88, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_wheel', 'size': [1.1, 0.26], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                    {'name': 'ShadowBackWheel', 'layer': 'Player', 'active': False, 'position': [-0.88, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_wheel', 'size': [1.1, 0.26], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                  ]},
              ]},
            {'name': 'MediumVehicle', 'tag': 'Player', 'layer': 'Player', 'active': False, 'components': [
                {'type': 'RigidBody', 'bodyType': 'dynamic', 'mass': 220, 'inertia': 40, 'angularDrag': 0.05, 'continuous': True, 'sleepingAllowed': False},
                {'type': 'PolygonCollider', 'points': [[-1.56, 0.23], [-1.56, 0.77], [-1.3, 0.99], [0.62, 0.99], [0.92, 0.83], [1.48, 0.53], [1.57, 0.31], [1.55, 0.23]], 'friction': 0.3, 'density': 0},
                {'type': 'BoxCollider', 'size': [2.8, 0.36], 'offset': [0, 0.05], 'friction': 0.3, 'density': 0},
                {'type': 'Animator', 'defaultClip': 'Idle', 'clips': [{'name': 'Idle', 'loop': True, 'curves': [{'path': 'BodyHolder', 'property': 'y', 'keys': [[0, 0], [0.09, 0.02], [0.18, 0]]}]}, {'name': 'Jump', 'length': 0.36, 'curves': [{'path': 'BodyHolder', 'property': 'scaleY', 'keys': [[0, 1], [0.07, 0.86], [0.2, 1.08], [0.36, 1]], 'interpolation': 'smooth'}, {'path': 'BodyHolder', 'property': 'scaleX', 'keys': [[0, 1], [0.07, 1.08], [0.2, 0.95], [0.36, 1]], 'interpolation': 'smooth'}]}, {'name': 'Land', 'length': 0.24, 'curves': [{'path': 'BodyHolder', 'property': 'scaleY', 'keys': [[0, 1], [0.06, 0.86], [0.24, 1]], 'interpolation': 'smooth'}, {'path': 'BodyHolder', 'property': 'scaleX', 'keys': [[0, 1], [0.06, 1.08], [0.24, 1]], 'interpolation': 'smooth'}]}, {'name': 'Hit', 'length': 0.3, 'curves': [{'path': 'BodyHolder', 'property': 'rotation', 'keys': [[0, 0], [0.05, -7], [0.12, 6], [0.2, -3], [0.3, 0]]}]}], 'transitions': [{'from': '*', 'to': 'Jump', 'trigger': 'isJump', 'toSelf': True}, {'from': '*', 'to': 'Land', 'trigger': 'isLand', 'toSelf': True}, {'from': '*', 'to': 'Hit', 'trigger': 'isHit', 'toSelf': True}, {'from': '*', 'to': 'Idle', 'trigger': 'isIdle'}, {'from': 'Jump', 'to': 'Idle', 'onEnd': True}, {'from': 'Land', 'to': 'Idle', 'onEnd': True}, {'from': 'Hit', 'to': 'Idle', 'onEnd': True}]},
                {'type': 'VehicleController', 'rb': '.', 'CarType': 'Medium', 'minVelocity': 8, 'GroundLayer': ['Ground', 'Enemy'], 'wheelFilter': ['Ground', 'Obstacle', 'Enemy'], 'frontWheelPosition': 'BodyHolder/Wheels/Wheel4', 'backWheelPosition': 'BodyHolder/Wheels/Wheel1', 'ShadowHolder': 'ShadowHolder', 'ShadowFull': 'ShadowHolder/ShadowFull', 'ShadowFrontWheel': 'ShadowHolder/ShadowFrontWheel', 'ShadowBackWheel': 'ShadowHolder/ShadowBackWheel', 'TouchGroundFX': 'EffectHolder/TouchGroundFX', 'SmokeTrail': 'EffectHolder/SmokeTrail', 'ElectricTrail': 'EffectHolder/ElectricTrail', 'CarAnimator': '.', 'jumpForce': 105000, 'rotationValue': 14000, 'shieldDurationFactor': 2.0, 'fuelBurnGround': 2.0, 'fuelBurnAir': 0.8, 'shield': 'EffectHolder/Shield', 'ChargeEffect': 'EffectHolder/ChargeEffect', 'InstantTrailEffect': 'EffectHolder/InstantTrailEffect', 'Engine1TrailEffect': 'EffectHolder/Engine1TrailEffect', 'SpriteTrailEffect': 'EffectHolder/SpriteTrailEffect', 'headRig': 'BodyHolder/Driver', 'startHealth': 120, 'InvulnerableFX': 'EffectHolder/InvulnerableFX', 'HealthEffect': 'EffectHolder/HealthEffect', 'DeathBody': 'VehicleWreck', 'BodyHolder': 'BodyHolder', 'ModuleHolder': 'ModuleSlotsParent', 'EffectHolder': 'EffectHolder'},
              ], 'children': [
                {'name': 'BodyHolder', 'layer': 'Player', 'children': [
                    {'name': 'Driver', 'layer': 'Player', 'position': [0.16, 0.97], 'components': [
                        {'type': 'SkinSwitcher', 'defaultSkin': 'head', 'skins': [{'name': 'head', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_normal'}]}, {'name': 'head 1', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_cute'}]}, {'name': 'head 2', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_hit'}]}, {'name': 'head 3', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_funny'}]}]},
                      ], 'children': [
                        {'name': 'Torso', 'layer': 'Player', 'position': [0, 0.14], 'components': [
                            {'type': 'SpriteRenderer', 'sprite': 'vehicle/driver_body', 'size': [0.6, 0.6], 'sortingLayer': 'Vehicle', 'orderInLayer': 8},
                          ]},
                        {'name': 'Face', 'layer': 'Player', 'position': [0.03, 0.5], 'components': [
                            {'type': 'SpriteRenderer', 'sprite': 'vehicle/driver_face_normal', 'size': [0.8, 0.8], 'sortingLayer': 'Vehicle', 'orderInLayer': 9},
                          ]},
                      ]},
                    {'name': 'Hull', 'layer': 'Player', 'position': [0, 0.68], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/hull_medium', 'size': [3.4, 1.1], 'sortingLayer': 'Vehicle', 'orderInLayer': 2},
                      ]},
                    {'name': 'Tread', 'layer': 'Player', 'position': [0, 0.0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/tread_medium', 'size': [3.3, 0.68], 'sortingLayer': 'Vehicle', 'orderInLayer': 3},
                      ]},
                    {'name': 'Wheels', 'layer': 'Player', 'children': [
                        {'name': 'Wheel1', 'tag': 'wheel', 'layer': 'Player', 'position': [-1.24, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel2', 'tag': 'wheel', 'layer': 'Player', 'position': [-0.42, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel3', 'tag': 'wheel', 'layer': 'Player', 'position': [0.42, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel4', 'tag': 'wheel', 'layer': 'Player', 'position': [1.24, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                      ]},
                  ]},
                {'name': 'ModuleSlotsParent', 'layer': 'Player', 'children': [
                    {'name': 'Slot1', 'layer': 'Player', 'position': [1.12, 0.71]},
                    {'name': 'Slot2', 'layer': 'Player', 'position': [-0.78, 0.99]},
                    {'name': 'Slot3', 'layer': 'Player', 'position': [-1.42, 0.99]},
                    {'name': 'Slot4', 'layer': 'Player', 'position': [-1.8, 0.57]},
                  ]},
                {'name': 'EffectHolder', 'layer': 'Player', 'children': [
                    {'name': 'SmokeTrail', 'layer': 'Player', 'position': [-1.74, 0.61], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Vehicle', 'looping': True, 'duration': 1, 'rateOverTime': 28, 'maxParticles': 48, 'startLifetime': [0.35, 0.7], 'startSpeed': [0.6, 1.6], 'startSize': [0.16, 0.32], 'sizeOverLifetime': [1, 2.4], 'shape': 'cone', 'angle': 20, 'shapeRotation': 160, 'startColor': '#9aa0ad', 'startColor2': '#c9ccd4', 'colorOverLifetime': ['#ffffffcc', '#ffffff00'], 'sprite': 'vehicle/fx/smoke', 'orderInLayer': -1},
                      ]},
                    {'name': 'ElectricTrail', 'layer': 'Player', 'position': [0, -0.25], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': True, 'duration': 1, 'rateOverTime': 36, 'maxParticles': 40, 'startLifetime': [0.15, 0.35], 'startSpeed': [1, 3], 'startSize': [0.12, 0.26], 'startRotation': [-30, 30], 'shape': 'cone', 'angle': 60, 'shapeRotation': 150, 'startColor': '#a6f0ff', 'startColor2': '#ffffff', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/electric'},
                      ]},
                    {'name': 'TouchGroundFX', 'layer': 'Player', 'position': [0, -0.27], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.3, 'rateOverTime': 0, 'maxParticles': 24, 'bursts': [{'time': 0, 'count': 16}], 'startLifetime': [0.3, 0.6], 'startSpeed': [1.5, 4], 'startSize': [0.18, 0.4], 'sizeOverLifetime': [1, 1.8], 'shape': 'cone', 'angle': 80, 'shapeRotation': 90, 'gravity': 0.4, 'startColor': '#e9dcc3', 'startColor2': '#cdbb98', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/dust'},
                      ]},
                    {'name': 'InvulnerableFX', 'layer': 'Player', 'position': [0, 0.75], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.3, 'rateOverTime': 0, 'maxParticles': 16, 'bursts': [{'time': 0, 'count': 10}], 'startLifetime': [0.3, 0.5], 'startSpeed': [2, 4], 'startSize': [0.2, 0.35], 'rotationSpeed': [-360, 360], 'shape': 'circle', 'radius': 0.6, 'startColor': '#ffe14d', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/star'},
                      ]},
                    {'name': 'HealthEffect', 'layer': 'Player', 'position': [0, 1.05], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': False, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.2, 'rateOverTime': 0, 'maxParticles': 12, 'bursts': [{'time': 0, 'count': 3}], 'startLifetime': [0.5, 0.8], 'startSpeed': [1, 2], 'startSize': [0.2, 0.3], 'shape': 'cone', 'angle': 30, 'shapeRotation': 90, 'startColor': '#5cff8a', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/plus'},
                      ]},
                    {'name': 'ChargeEffect', 'layer': 'Player', 'active': False, 'position': [0, 0.65], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/charge_ring', 'size': [4.3, 4.3], 'color': '#ffffffcc', 'sortingLayer': 'Effects'},
                        {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.6, 360]]}]}]},
                      ]},
                    {'name': 'InstantTrailEffect', 'layer': 'Player', 'active': False, 'position': [-3.6, 0.6], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/speed_trail', 'size': [4.0, 1.2], 'sortingLayer': 'Effects'},
                      ]},
                    {'name': 'Engine1TrailEffect', 'layer': 'Player', 'active': False, 'position': [-3.6, 0.45], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/engine1_trail', 'size': [4.0, 1.3], 'sortingLayer': 'Effects'},
                      ]},
                    {'name': 'SpriteTrailEffect', 'layer': 'Player', 'active': False, 'position': [0, 0.68], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/hull_medium', 'size': [3.4, 1.1], 'color': [1, 1, 1, 0], 'sortingLayer': 'Vehicle', 'orderInLayer': -2},
                        {'type': 'SpriteTrailRenderer', '_spawnType': 1, '_distanceBetweenTrailSpawn': 0.7, '_trailLifetime': 0.3, '_endScale': [0.85, 0.85], '_alphaUpdateOn': True, '_maxAlpha': 0.55, '_minAlpha': 0, '_useSolidColors': True, '_userSelectedColorPalette': ['#dff4ff', '#7fd3ff', '#3a9ad9']},
                      ]},
                    {'name': 'Shield', 'tag': 'Shield', 'layer': 'Player', 'active': False, 'position': [0, 0.6], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shield', 'size': [4.2, 4.2], 'sortingLayer': 'Effects', 'orderInLayer': 2},
                        {'type': 'TweenPreset', 'tweens': [{'id': '1', 'kind': 'punchScale', 'to': [0.25, 0.25], 'duration': 0.45, 'vibrato': 6}]},
                      ]},
                  ]},
                {'name': 'ShadowHolder', 'layer': 'Player', 'position': [0, -0.29], 'children': [
                    {'name': 'ShadowFull', 'layer': 'Player', 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_full', 'size': [3.6, 0.3], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                    {'name': 'ShadowFrontWheel', 'layer': 'Player', 'active': False, 'position': [1.24, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_wheel', 'size': [1.1, 0.26], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                    {'name': 'ShadowBackWheel', 'layer': 'Player', 'active': False, 'position': [-1.24, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_wheel', 'size': [1.1, 0.26], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                  ]},
              ]},
            {'name': 'LargeVehicle', 'tag': 'Player', 'layer': 'Player', 'active': False, 'components': [
                {'type': 'RigidBody', 'bodyType': 'dynamic', 'mass': 320, 'inertia': 55, 'angularDrag': 0.05, 'continuous': True, 'sleepingAllowed': False},
                {'type': 'PolygonCollider', 'points': [[-1.96, 0.23], [-1.96, 1.15], [-1.8, 1.23], [-0.92, 1.23], [-0.82, 1.37], [0.52, 1.37], [0.62, 1.23], [1.2, 1.23], [1.46, 1.09], [1.88, 0.59], [1.96, 0.37], [1.94, 0.23]], 'friction': 0.3, 'density': 0},
                {'type': 'BoxCollider', 'size': [3.6, 0.36], 'offset': [0, 0.05], 'friction': 0.3, 'density': 0},
                {'type': 'Animator', 'defaultClip': 'Idle', 'clips': [{'name': 'Idle', 'loop': True, 'curves': [{'path': 'BodyHolder', 'property': 'y', 'keys': [[0, 0], [0.09, 0.02], [0.18, 0]]}]}, {'name': 'Jump', 'length': 0.36, 'curves': [{'path': 'BodyHolder', 'property': 'scaleY', 'keys': [[0, 1], [0.07, 0.86], [0.2, 1.08], [0.36, 1]], 'interpolation': 'smooth'}, {'path': 'BodyHolder', 'property': 'scaleX', 'keys': [[0, 1], [0.07, 1.08], [0.2, 0.95], [0.36, 1]], 'interpolation': 'smooth'}]}, {'name': 'Land', 'length': 0.24, 'curves': [{'path': 'BodyHolder', 'property': 'scaleY', 'keys': [[0, 1], [0.06, 0.86], [0.24, 1]], 'interpolation': 'smooth'}, {'path': 'BodyHolder', 'property': 'scaleX', 'keys': [[0, 1], [0.06, 1.08], [0.24, 1]], 'interpolation': 'smooth'}]}, {'name': 'Hit', 'length': 0.3, 'curves': [{'path': 'BodyHolder', 'property': 'rotation', 'keys': [[0, 0], [0.05, -7], [0.12, 6], [0.2, -3], [0.3, 0]]}]}], 'transitions': [{'from': '*', 'to': 'Jump', 'trigger': 'isJump', 'toSelf': True}, {'from': '*', 'to': 'Land', 'trigger': 'isLand', 'toSelf': True}, {'from': '*', 'to': 'Hit', 'trigger': 'isHit', 'toSelf': True}, {'from': '*', 'to': 'Idle', 'trigger': 'isIdle'}, {'from': 'Jump', 'to': 'Idle', 'onEnd': True}, {'from': 'Land', 'to': 'Idle', 'onEnd': True}, {'from': 'Hit', 'to': 'Idle', 'onEnd': True}]},
                {'type': 'VehicleController', 'rb': '.', 'CarType': 'Heavy', 'minVelocity': 8, 'GroundLayer': ['Ground', 'Enemy'], 'wheelFilter': ['Ground', 'Obstacle', 'Enemy'], 'frontWheelPosition': 'BodyHolder/Wheels/Wheel5', 'backWheelPosition': 'BodyHolder/Wheels/Wheel1', 'ShadowHolder': 'ShadowHolder', 'ShadowFull': 'ShadowHolder/ShadowFull', 'ShadowFrontWheel': 'ShadowHolder/ShadowFrontWheel', 'ShadowBackWheel': 'ShadowHolder/ShadowBackWheel', 'TouchGroundFX': 'EffectHolder/TouchGroundFX', 'SmokeTrail': 'EffectHolder/SmokeTrail', 'ElectricTrail': 'EffectHolder/ElectricTrail', 'CarAnimator': '.', 'jumpForce': 147000, 'rotationValue': 16300, 'shieldDurationFactor': 2.0, 'fuelBurnGround': 2.0, 'fuelBurnAir': 0.8, 'shield': 'EffectHolder/Shield', 'ChargeEffect': 'EffectHolder/ChargeEffect', 'InstantTrailEffect': 'EffectHolder/InstantTrailEffect', 'Engine1TrailEffect': 'EffectHolder/Engine1TrailEffect', 'SpriteTrailEffect': 'EffectHolder/SpriteTrailEffect', 'headRig': 'BodyHolder/Driver', 'startHealth': 150, 'InvulnerableFX': 'EffectHolder/InvulnerableFX', 'HealthEffect': 'EffectHolder/HealthEffect', 'DeathBody': 'VehicleWreck', 'BodyHolder': 'BodyHolder', 'ModuleHolder': 'ModuleSlotsParent', 'EffectHolder': 'EffectHolder'},
              ], 'children': [
                {'name': 'BodyHolder', 'layer': 'Player', 'children': [
                    {'name': 'Driver', 'layer': 'Player', 'position': [-0.15, 1.35], 'components': [
                        {'type': 'SkinSwitcher', 'defaultSkin': 'head', 'skins': [{'name': 'head', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_normal'}]}, {'name': 'head 1', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_cute'}]}, {'name': 'head 2', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_hit'}]}, {'name': 'head 3', 'parts': [{'path': 'Face', 'sprite': 'vehicle/driver_face_funny'}]}]},
                      ], 'children': [
                        {'name': 'Torso', 'layer': 'Player', 'position': [0, 0.14], 'components': [
                            {'type': 'SpriteRenderer', 'sprite': 'vehicle/driver_body', 'size': [0.6, 0.6], 'sortingLayer': 'Vehicle', 'orderInLayer': 8},
                          ]},
                        {'name': 'Face', 'layer': 'Player', 'position': [0.03, 0.5], 'components': [
                            {'type': 'SpriteRenderer', 'sprite': 'vehicle/driver_face_normal', 'size': [0.8, 0.8], 'sortingLayer': 'Vehicle', 'orderInLayer': 9},
                          ]},
                      ]},
                    {'name': 'Hull', 'layer': 'Player', 'position': [0, 0.815], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/hull_large', 'size': [4.2, 1.35], 'sortingLayer': 'Vehicle', 'orderInLayer': 2},
                      ]},
                    {'name': 'Tread', 'layer': 'Player', 'position': [0, 0.0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/tread_large', 'size': [4.1, 0.76], 'sortingLayer': 'Vehicle', 'orderInLayer': 3},
                      ]},
                    {'name': 'Wheels', 'layer': 'Player', 'children': [
                        {'name': 'Wheel1', 'tag': 'wheel', 'layer': 'Player', 'position': [-1.62, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel2', 'tag': 'wheel', 'layer': 'Player', 'position': [-0.81, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel3', 'tag': 'wheel', 'layer': 'Player', 'position': [0.0, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel4', 'tag': 'wheel', 'layer': 'Player', 'position': [0.81, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                        {'name': 'Wheel5', 'tag': 'wheel', 'layer': 'Player', 'position': [1.62, 0.0], 'components': [
                            {'type': 'CircleCollider', 'radius': 0.27, 'friction': 0.35, 'density': 0},
                          ], 'children': [
                            {'name': 'Art', 'layer': 'Player', 'components': [
                                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wheel', 'size': [0.58, 0.58], 'sortingLayer': 'Vehicle', 'orderInLayer': 5},
                                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.22, -360]]}]}]},
                              ]},
                          ]},
                      ]},
                  ]},
                {'name': 'ModuleSlotsParent', 'layer': 'Player', 'children': [
                    {'name': 'Slot1', 'layer': 'Player', 'position': [1.55, 0.79]},
                    {'name': 'Slot2', 'layer': 'Player', 'position': [0.78, 1.23]},
                    {'name': 'Slot3', 'layer': 'Player', 'position': [-0.95, 1.23]},
                    {'name': 'Slot4', 'layer': 'Player', 'position': [-1.55, 1.23]},
                    {'name': 'Slot5', 'layer': 'Player', 'position': [-2.25, 0.63]},
                  ]},
                {'name': 'EffectHolder', 'layer': 'Player', 'children': [
                    {'name': 'SmokeTrail', 'layer': 'Player', 'position': [-1.7, 1.55], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Vehicle', 'looping': True, 'duration': 1, 'rateOverTime': 28, 'maxParticles': 48, 'startLifetime': [0.35, 0.7], 'startSpeed': [0.6, 1.6], 'startSize': [0.16, 0.32], 'sizeOverLifetime': [1, 2.4], 'shape': 'cone', 'angle': 20, 'shapeRotation': 160, 'startColor': '#9aa0ad', 'startColor2': '#c9ccd4', 'colorOverLifetime': ['#ffffffcc', '#ffffff00'], 'sprite': 'vehicle/fx/smoke', 'orderInLayer': -1},
                      ]},
                    {'name': 'ElectricTrail', 'layer': 'Player', 'position': [0, -0.25], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': True, 'duration': 1, 'rateOverTime': 36, 'maxParticles': 40, 'startLifetime': [0.15, 0.35], 'startSpeed': [1, 3], 'startSize': [0.12, 0.26], 'startRotation': [-30, 30], 'shape': 'cone', 'angle': 60, 'shapeRotation': 150, 'startColor': '#a6f0ff', 'startColor2': '#ffffff', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/electric'},
                      ]},
                    {'name': 'TouchGroundFX', 'layer': 'Player', 'position': [0, -0.27], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.3, 'rateOverTime': 0, 'maxParticles': 24, 'bursts': [{'time': 0, 'count': 16}], 'startLifetime': [0.3, 0.6], 'startSpeed': [1.5, 4], 'startSize': [0.18, 0.4], 'sizeOverLifetime': [1, 1.8], 'shape': 'cone', 'angle': 80, 'shapeRotation': 90, 'gravity': 0.4, 'startColor': '#e9dcc3', 'startColor2': '#cdbb98', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/dust'},
                      ]},
                    {'name': 'InvulnerableFX', 'layer': 'Player', 'position': [0, 0.75], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.3, 'rateOverTime': 0, 'maxParticles': 16, 'bursts': [{'time': 0, 'count': 10}], 'startLifetime': [0.3, 0.5], 'startSpeed': [2, 4], 'startSize': [0.2, 0.35], 'rotationSpeed': [-360, 360], 'shape': 'circle', 'radius': 0.6, 'startColor': '#ffe14d', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/star'},
                      ]},
                    {'name': 'HealthEffect', 'layer': 'Player', 'position': [0, 1.05], 'components': [
                        {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': False, 'sortingLayer': 'Effects', 'looping': False, 'duration': 0.2, 'rateOverTime': 0, 'maxParticles': 12, 'bursts': [{'time': 0, 'count': 3}], 'startLifetime': [0.5, 0.8], 'startSpeed': [1, 2], 'startSize': [0.2, 0.3], 'shape': 'cone', 'angle': 30, 'shapeRotation': 90, 'startColor': '#5cff8a', 'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': 'vehicle/fx/plus'},
                      ]},
                    {'name': 'ChargeEffect', 'layer': 'Player', 'active': False, 'position': [0, 0.65], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/charge_ring', 'size': [5.1000000000000005, 5.1000000000000005], 'color': '#ffffffcc', 'sortingLayer': 'Effects'},
                        {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.6, 360]]}]}]},
                      ]},
                    {'name': 'InstantTrailEffect', 'layer': 'Player', 'active': False, 'position': [-4.0, 0.6], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/speed_trail', 'size': [4.0, 1.45], 'sortingLayer': 'Effects'},
                      ]},
                    {'name': 'Engine1TrailEffect', 'layer': 'Player', 'active': False, 'position': [-4.0, 0.45], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/engine1_trail', 'size': [4.0, 1.55], 'sortingLayer': 'Effects'},
                      ]},
                    {'name': 'SpriteTrailEffect', 'layer': 'Player', 'active': False, 'position': [0, 0.815], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/hull_large', 'size': [4.2, 1.35], 'color': [1, 1, 1, 0], 'sortingLayer': 'Vehicle', 'orderInLayer': -2},
                        {'type': 'SpriteTrailRenderer', '_spawnType': 1, '_distanceBetweenTrailSpawn': 0.7, '_trailLifetime': 0.3, '_endScale': [0.85, 0.85], '_alphaUpdateOn': True, '_maxAlpha': 0.55, '_minAlpha': 0, '_useSolidColors': True, '_userSelectedColorPalette': ['#dff4ff', '#7fd3ff', '#3a9ad9']},
                      ]},
                    {'name': 'Shield', 'tag': 'Shield', 'layer': 'Player', 'active': False, 'position': [0, 0.6], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shield', 'size': [5.0, 5.0], 'sortingLayer': 'Effects', 'orderInLayer': 2},
                        {'type': 'TweenPreset', 'tweens': [{'id': '1', 'kind': 'punchScale', 'to': [0.25, 0.25], 'duration': 0.45, 'vibrato': 6}]},
                      ]},
                  ]},
                {'name': 'ShadowHolder', 'layer': 'Player', 'position': [0, -0.29], 'children': [
                    {'name': 'ShadowFull', 'layer': 'Player', 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_full', 'size': [4.4, 0.3], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                    {'name': 'ShadowFrontWheel', 'layer': 'Player', 'active': False, 'position': [1.62, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_wheel', 'size': [1.1, 0.26], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                    {'name': 'ShadowBackWheel', 'layer': 'Player', 'active': False, 'position': [-1.62, 0], 'components': [
                        {'type': 'SpriteRenderer', 'sprite': 'vehicle/shadow_wheel', 'size': [1.1, 0.26], 'sortingLayer': 'Vehicle', 'orderInLayer': -5},
                      ]},
                  ]},
              ]},
          ]}),
    'VehicleWreck': ([],
        {'name': 'VehicleWreck', 'comment': 'What is left where the vehicle died: it drops onto the track and smokes.', 'components': [
            {'type': 'RigidBody', 'bodyType': 'dynamic', 'mass': 60, 'angularDrag': 0.5},
            {'type': 'BoxCollider', 'size': [3.0, 0.9], 'offset': [0, -0.1], 'friction': 0.8, 'density': 0},
          ], 'children': [
            {'name': 'Art', 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/wreck', 'size': [3.3, 1.3], 'sortingLayer': 'Vehicle', 'orderInLayer': 2},
              ]},
            {'name': 'Smoke', 'position': [0, 0.3], 'components': [
                {'type': 'ParticleEffect', 'looping': True, 'duration': 1, 'rateOverTime': 14, 'maxParticles': 40, 'startLifetime': [1.0, 1.8], 'startSpeed': [0.6, 1.4], 'startSize': [0.3, 0.6], 'sizeOverLifetime': [1, 3], 'shape': 'cone', 'angle': 15, 'shapeRotation': 90, 'startColor': '#3a3a40', 'startColor2': '#6a6a72', 'colorOverLifetime': ['#ffffffdd', '#ffffff00'], 'sprite': 'vehicle/fx/smoke', 'sortingLayer': 'Effects'},
              ]},
          ]}),
}

MODULES = {
    'CounterSink': ([],
        {'name': 'CounterSink', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.351, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/counter_sink', 'size': [1.206, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ], 'tag': 'Weapons'}),
    'HandSawSingle': ([],
        {'name': 'HandSawSingle', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.243, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/saw_arm', 'size': [0.99, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
            {'name': 'Blade', 'layer': 'Player', 'position': [0.612, 0.486], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/saw_blade', 'size': [0.62, 0.62], 'sortingLayer': 'Vehicle', 'orderInLayer': 7},
                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.25, -360]]}]}]},
              ]},
          ], 'tag': 'Weapons'}),
    'HandSawDual': ([],
        {'name': 'HandSawDual', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.288, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/saw_arm_dual', 'size': [1.08, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
            {'name': 'Blade', 'layer': 'Player', 'position': [0.648, 0.558], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/saw_blade', 'size': [0.56, 0.56], 'sortingLayer': 'Vehicle', 'orderInLayer': 7},
                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.25, -360]]}]}]},
              ]},
            {'name': 'Blade2', 'layer': 'Player', 'position': [0.684, 0.18], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/saw_blade', 'size': [0.56, 0.56], 'sortingLayer': 'Vehicle', 'orderInLayer': 8},
                {'type': 'Animator', 'clips': [{'name': 'Spin', 'loop': True, 'curves': [{'path': '.', 'property': 'rotation', 'keys': [[0, 0], [0.25, -360]]}]}]},
              ]},
          ], 'tag': 'Weapons'}),
    'ToasterGun': ([],
        {'name': 'ToasterGun', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.171, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/toaster_gun', 'size': [1.152, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ], 'tag': 'Weapons'}),
    'Cannon': ([],
        {'name': 'Cannon', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.324, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/cannon', 'size': [1.386, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ], 'tag': 'Weapons'}),
    'FlameThrower': ([],
        {'name': 'FlameThrower', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.261, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/flame_thrower', 'size': [1.134, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ], 'tag': 'Weapons'}),
    'HailStormer': ([],
        {'name': 'HailStormer', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.288, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/hail_stormer', 'size': [1.224, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ], 'tag': 'Weapons'}),
    'LaserGun': ([],
        {'name': 'LaserGun', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.279, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/laser_gun', 'size': [1.206, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ], 'tag': 'Weapons'}),
    'RocketLauncher': ([],
        {'name': 'RocketLauncher', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.198, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/rocket_launcher', 'size': [1.134, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ], 'tag': 'Weapons'}),
    'EngineLevel1': ([],
        {'name': 'EngineLevel1', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.081, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/engine_1', 'size': [0.99, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ]}),
    'EngineLevel2': ([],
        {'name': 'EngineLevel2', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.081, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/engine_2', 'size': [0.99, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ]}),
    'EngineLevel3': ([],
        {'name': 'EngineLevel3', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.081, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/engine_3', 'size': [0.99, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ]}),
    'EngineLevel4': ([],
        {'name': 'EngineLevel4', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.081, 0.378], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/engine_4', 'size': [0.99, 0.756], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ]}),
    'SmallTank': ([],
        {'name': 'SmallTank', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.0, 0.306], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/tank_small', 'size': [0.585, 0.612], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ]}),
    'MediumTank': ([],
        {'name': 'MediumTank', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.0, 0.365], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/tank_medium', 'size': [0.711, 0.729], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ]}),
    'LargeTank': ([],
        {'name': 'LargeTank', 'layer': 'Player', 'children': [
            {'name': 'Art', 'layer': 'Player', 'position': [0.0, 0.436], 'components': [
                {'type': 'SpriteRenderer', 'sprite': 'vehicle/modules/tank_large', 'size': [0.864, 0.873], 'sortingLayer': 'Vehicle', 'orderInLayer': 6},
              ]},
          ]}),
}



# ---- What the weapon modules do in a fight ------------------------------------------------------
# Every module keeps its art and gains the parts that make it fight: a muzzle, its gun, its own
# muzzle or impact effect and a sound. Shots never hurt anything themselves: each carries a damage
# zone on the "Projectile" layer (which ignores the vehicle). Bullets have a dynamic body with no
# gravity so they also touch bodiless crates and walls.

SFX = {'type': 'AudioSource', 'playOnAwake': False, 'volume': 0.6, 'mixerGroup': 'SFX'}


def burst(colour, colour2, sprite='vehicle/fx/spark', count=10, speed=(2, 5), size=(0.12, 0.3), life=(0.15, 0.35),
          angle=70, rot=180, extra=None):
    fx = {'type': 'ParticleEffect', 'playOnAwake': False, 'worldSpace': True, 'looping': False, 'duration': 0.2,
          'rateOverTime': 0, 'maxParticles': count + 4, 'bursts': [{'time': 0, 'count': count}],
          'startLifetime': list(life), 'startSpeed': list(speed), 'startSize': list(size), 'shape': 'cone',
          'angle': angle, 'shapeRotation': rot, 'startColor': colour, 'startColor2': colour2,
          'colorOverLifetime': ['#ffffffff', '#ffffff00'], 'sprite': sprite, 'sortingLayer': 'Effects'}
    fx.update(extra or {})
    return fx


def sprite(name, size, order=0, **kw):
    r = {'type': 'SpriteRenderer', 'sprite': name, 'size': list(size), 'sortingLayer': 'Projectiles', 'orderInLayer': order}
    r.update(kw)
    return r


def bullet(name, art, size, damage, speed, life, radius, impact, missile=None, delay=0):
    """A gun's shot: flies along x, its damage zone is its only collider, leaves a burst where it lands."""
    pb = {'type': 'PlayerBullet', 'BulletSpeed': speed, 'BulletDelay': delay, 'TimeToDisableObject': life,
          'BulletDamage': damage, 'spriteHolder': 'Sprite', 'DamageArea': 'DamageArea', 'ImpactFX': 'ImpactFX'}
    if missile:
        pb.update({'isMissile': True, 'layerMask': ['Enemy'], 'rotateSpeed': 260}, **missile)
    return {'name': name, 'layer': 'Projectile', 'components': [
        {'type': 'RigidBody', 'gravityScale': 0, 'constraints': ['FreezeRotation']}, pb],
        'children': [
            {'name': 'Sprite', 'layer': 'Projectile', 'components': [sprite(art, size)]},
            {'name': 'DamageArea', 'layer': 'Projectile', 'components': [
                {'type': 'CircleCollider', 'radius': radius, 'isTrigger': True},
                {'type': 'BombDamage', 'isDamageEnemy': True, 'Damage': damage}]},
            {'name': 'ImpactFX', 'layer': 'Projectile', 'active': False, 'components': [impact]},
        ]}


PROJECTILES = {
    # CounterSink: a quick stream of brass slugs, yellow sparks where they land.
    'Shot_CounterSink': bullet('Shot_CounterSink', 'vehicle/fx/shot_slug', (0.5, 0.2), 6, 26, 1.2, 0.18,
                               burst('#fff27a', '#ffb020', count=8)),
    # HailStormer: a fan of ice pellets, each bursting into white-blue shards.
    'Shot_HailStormer': bullet('Shot_HailStormer', 'vehicle/fx/shot_hail', (0.3, 0.3), 4, 20, 1.0, 0.2,
                               burst('#e6fbff', '#7fd6ff', sprite='vehicle/fx/star', count=10, size=(0.1, 0.22))),
    # RocketLauncher: a slow homing rocket with a smoke trail and a big orange burst.
    'Shot_Rocket': bullet('Shot_Rocket', 'vehicle/fx/shot_rocket', (0.7, 0.26), 30, 12, 2.5, 0.3,
                          burst('#ff7a1c', '#ffe36a', sprite='vehicle/fx/smoke', count=16, speed=(1.5, 4),
                                size=(0.3, 0.7), life=(0.3, 0.6), angle=180),
                          missile={'TimeBeforeFindTarget': 0.25, 'radarRadius': 14}),
    # ToasterGun: slices of toast lobbed up and over; they hurt what they land on.
    'Toast': {'name': 'Toast', 'layer': 'Projectile', 'active': False, 'components': [
        {'type': 'RigidBody', 'gravityScale': 1, 'mass': 0.2, 'angularVelocity': -360},
        {'type': 'BreadBehavior', 'activeDuration': 2.5, 'DamageAmount': 4}],
        'children': [
            {'name': 'Sprite', 'layer': 'Projectile', 'components': [sprite('vehicle/fx/toast', (0.42, 0.42))]},
            {'name': 'DamageArea', 'layer': 'Projectile', 'components': [
                {'type': 'BoxCollider', 'size': [0.4, 0.4], 'isTrigger': True},
                {'type': 'BombDamage', 'isDamageEnemy': True, 'Damage': 12}]},
        ]},
    # Cannon: a heavy ball that arcs and bursts on the first thing it hits; the blast itself is
    # the level's shared explosion.
    'CannonBall': {'name': 'CannonBall', 'layer': 'Projectile', 'active': False, 'components': [
        {'type': 'RigidBody', 'gravityScale': 0.6, 'mass': 1},
        {'type': 'CircleCollider', 'radius': 0.22},
        {'type': 'CannonBallBehavior', 'blastRadius': 2.5, 'enemyLayer': ['Enemy'], 'impactForce': 6, 'DamageAmount': 6}],
        'children': [{'name': 'Sprite', 'layer': 'Projectile', 'components': [sprite('vehicle/fx/cannon_ball', (0.46, 0.46))]}]},
}


def muzzle(x, y, fx=None, rot=0):
    m = {'name': 'Muzzle', 'layer': 'Player', 'position': [x, y], 'components': []}
    if rot:
        m['rotation'] = rot
    if fx:
        m['children'] = [{'name': 'Flash', 'layer': 'Player', 'components': [fx]}]
    return m


def flash(colour, colour2):
    return burst(colour, colour2, count=6, speed=(1, 3), size=(0.14, 0.3), life=(0.06, 0.14), angle=25, rot=0,
                 extra={'worldSpace': False})


def saw_blade(blade, radius):
    """A blade grinds what it touches: enemies, crates and the boss every physics step, the dog too."""
    # Weightless, as every zone a module carries on the vehicle's body: a shape with density
    # would pull the tank's centre of mass out to its nose and stand it on it.
    blade['components'] += [
        {'type': 'CircleCollider', 'radius': radius, 'isTrigger': True, 'density': 0},
        {'type': 'PlayerDamage', 'Damage': 1, 'ImpactFX': 'Sparks', 'ImpactSoundClip': 'audio/hit.wav'},
        {'type': 'SawWeapon', 'DamageAmount': 4, 'weaponName': 'saw'},
        dict(SFX)]
    blade['children'] = [{'name': 'Sparks', 'layer': 'Player', 'components': [
        burst('#fff27a', '#ff9a2a', count=6, speed=(2, 5), size=(0.08, 0.18), life=(0.1, 0.25), angle=40, rot=135)]}]


def gun(module, fire):
    module['components'] = module.get('components', []) + [fire, dict(SFX)]


def arm(modules):
    m = {name: doc for name, (_, doc) in modules.items()}
    saw = m['HandSawSingle']
    saw_blade(child(saw, 'Blade'), 0.3)
    dual = m['HandSawDual']
    saw_blade(child(dual, 'Blade'), 0.27)
    saw_blade(child(dual, 'Blade2'), 0.27)

    sink = m['CounterSink']
    sink['children'].append(muzzle(0.95, 0.5, flash('#fff6c2', '#ffb020')))
    gun(sink, {'type': 'PlayerShoot', 'Bullet': 'Shot_CounterSink', 'FirePoint': 'Muzzle', 'NumberOfBullet': 1,
               'ShootDelay': 0.3, 'isUseFlashFX': True, 'FlashGunFX': 'Muzzle/Flash', 'audioSource': '.',
               'ShootClip': 'audio/shot.wav'})

    hail = m['HailStormer']
    hail['children'].append(muzzle(0.95, 0.55, flash('#e6fbff', '#7fd6ff'), rot=6))
    gun(hail, {'type': 'PlayerShoot', 'Bullet': 'Shot_HailStormer', 'FirePoint': 'Muzzle', 'NumberOfBullet': 3,
               'angleBetweenBullets': 9, 'ShootDelay': 0.55, 'isUseFlashFX': True, 'FlashGunFX': 'Muzzle/Flash',
               'audioSource': '.', 'ShootClip': 'audio/shot.wav'})

    rocket = m['RocketLauncher']
    rocket['children'].append(muzzle(0.8, 0.6, flash('#ffe36a', '#ff7a1c'), rot=10))
    gun(rocket, {'type': 'PlayerShoot', 'Bullet': 'Shot_Rocket', 'FirePoint': 'Muzzle', 'NumberOfBullet': 1,
                 'ShootDelay': 1.6, 'isUseFlashFX': True, 'FlashGunFX': 'Muzzle/Flash', 'audioSource': '.',
                 'ShootClip': 'audio/explosion.wav'})

    toaster = m['ToasterGun']
    toaster['children'].append(muzzle(0.5, 0.8, rot=55))
    gun(toaster, {'type': 'ToasterGun', 'firePoint': 'Muzzle', 'shootingDelay': 0.9, 'bread': 'Toast',
                  'sizeOfPool': 6, 'shootForce': 450})

    cannon = m['Cannon']
    cannon['children'].append(muzzle(1.05, 0.5, flash('#d9d9d9', '#6a6a72'), rot=12))
    gun(cannon, {'type': 'Cannon', 'cannonBall': 'CannonBall', 'sizeOfPool': 4, 'firePoint': 'Muzzle',
                 'projectileForce': 1100, 'projectileDelay': 1.4})

    flame = m['FlameThrower']
    flame['children'] += [
        {'name': 'Flame', 'layer': 'Projectile', 'active': False, 'position': [2.6, 0.5], 'components': [
            {'type': 'BoxCollider', 'size': [3.6, 1.1], 'isTrigger': True, 'density': 0},
            {'type': 'FireDamage', 'isDamageEnemy': True, 'Damage': 1},
            dict(SFX, clip='audio/engine_drive.wav', loop=True, playOnAwake=True, volume=0.4)],
         'children': [{'name': 'Fire', 'layer': 'Projectile', 'position': [-1.8, 0], 'components': [
            burst('#ffb020', '#ff4a1c', sprite='vehicle/fx/flame', count=0, speed=(6, 9), size=(0.3, 0.7),
                  life=(0.25, 0.45), angle=12, rot=0,
                  extra={'playOnAwake': True, 'looping': True, 'rateOverTime': 60, 'maxParticles': 40,
                         'bursts': [], 'sizeOverLifetime': [0.6, 1.8]})]}]},
        {'name': 'PilotLight', 'layer': 'Player', 'position': [0.8, 0.5], 'components': [
            burst('#ff8a1c', '#ffe36a', sprite='vehicle/fx/flame', count=4, speed=(0.5, 1), size=(0.1, 0.2),
                  life=(0.2, 0.4), angle=30, rot=90, extra={'worldSpace': False})]},
    ]
    gun(flame, {'type': 'FireGunBehavior', 'ShootCooldown': 2.5, 'ShootDuration': 1.5, 'FlameObject': 'Flame',
                'range': 7, 'filter': ['Enemy'], 'isUseNotification': True, 'NotificationFX': 'PilotLight'})

    laser = m['LaserGun']
    laser['children'] += [
        {'name': 'AimRay', 'layer': 'Player', 'active': False, 'position': [0.9, 0.5], 'components': [
            sprite('vehicle/fx/laser_aim', (14, 0.08), pivot=[0, 0.5])]},
        {'name': 'LaserRay', 'layer': 'Projectile', 'active': False, 'position': [0.9, 0.5], 'components': [
            sprite('vehicle/fx/laser_beam', (14, 0.4), 2, pivot=[0, 0.5]),
            {'type': 'BoxCollider', 'size': [14, 0.4], 'offset': [7, 0], 'isTrigger': True, 'density': 0},
            {'type': 'FireDamage', 'isDamageEnemy': True, 'Damage': 2}]},
    ]
    gun(laser, {'type': 'LaserGunBehavior', 'CooldownLaser': 3, 'ShootDuration': 0.7, 'AimRay': 'AimRay',
                'LaserRay': 'LaserRay', 'audioSource': '.', 'LaserSound': 'audio/shot.wav'})
    return modules



# Where the driver sits and where each slot's module goes, per body: (x, y, scale) of the slot
# anchors in the body's frame (origin on the wheel axles). Modules face right; at scale 1 any
# module fits in x -0.85..0.68, y -0.1..0.88 of its anchor, so the slots are spaced (and the
# kit of the smaller bodies drawn smaller) to keep every slot clear of the others and of the
# driver whatever is fitted: the front weapon on the nose, the top slots either side of the
# driver, the tank slot at the back.
LAYOUT = {
    "SmallVehicle": {"driver": (-0.45, 0.83),
                     "slots": [(1.74, 0.3, 0.7), (0.62, 0.85, 0.7), (-1.34, 0.55, 0.7)]},
    "MediumVehicle": {"driver": (-0.1, 0.97),
                      "slots": [(2.09, 0.35, 0.7), (0.97, 0.99, 0.7), (-0.99, 0.99, 0.7), (-2.11, 0.5, 0.7)]},
    "LargeVehicle": {"driver": (0.0, 1.35),
                     "slots": [(2.14, 0.42, 0.75), (1.11, 1.23, 0.75), (-0.92, 1.23, 0.75), (-2.11, 1.23, 0.75),
                               (-2.5, 0.42, 0.75)]},
}


def child(entity, name):
    for c in entity.get("children", []):
        if c["name"] == name:
            return c
    raise KeyError("%s has no child %s" % (entity["name"], name))


def lay_out(vehicle):
    for body_name, layout in LAYOUT.items():
        body = child(vehicle, body_name)
        child(child(body, "BodyHolder"), "Driver")["position"] = list(layout["driver"])
        anchors = child(body, "ModuleSlotsParent")["children"]
        assert len(anchors) == len(layout["slots"]), body_name
        for anchor, (x, y, scale) in zip(anchors, layout["slots"]):
            anchor["position"] = [x, y]
            if scale != 1:
                anchor["scale"] = [scale, scale]
    return vehicle


arm(MODULES)

FINISH = {"PlayerVehicle": lay_out}


def write(root, name, header, doc):
    write_template(root, name, header, doc)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out-root", default=os.path.dirname(here), help="where content/ is written (default: the repository)")
    args = ap.parse_args()
    for table in (VEHICLE, MODULES, {n: ([], d) for n, d in PROJECTILES.items()}):
        for name, (header, doc) in table.items():
            doc = copy.deepcopy(doc)
            if name in FINISH:
                doc = FINISH[name](doc)
            write(args.out_root, name, header, doc)


if __name__ == "__main__":
    main()
